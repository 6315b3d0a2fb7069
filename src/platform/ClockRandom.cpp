// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ClockRandom.h"

#include <chrono>

namespace quandrelo {

ClockRandom::ClockRandom()
    : engine_(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

double ClockRandom::NextUnit() {
    // uniform_real_distribution may round up to 1.0 on some libraries; keep the promise of [0, 1).
    const double value = unit_(engine_);
    return value < 1.0 ? value : 0.0;
}

}  // namespace quandrelo
