// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>

#include "game/Ports.h"

namespace quandrelo {

// The system's steady clock: never steps back, and safe to read from any
// thread, as the searches on threads of their own do. Header-only and free of
// Qt, so the command-line programs use it too.
class SteadyClock final : public Clock {
public:
    int64_t Milliseconds() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

}  // namespace quandrelo
