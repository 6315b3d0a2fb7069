// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quandrelo::bench {

// The rules' benchmarks run on the largest board (GIGANTIC).
inline constexpr int16_t kGigantic = 5;
// Short runs keep the whole program to a few seconds with five repetitions.
inline constexpr double kSecondsPerRun = 0.1;

}  // namespace quandrelo::bench
