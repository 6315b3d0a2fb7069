// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Ports.h"

namespace quandrelo {

// The game's pauses block the one thread: no event runs while a clear sprite shows.
class BlockingPacer final : public Pacer {
public:
    void Pause(int milliseconds) override;
};

}  // namespace quandrelo
