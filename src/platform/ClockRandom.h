// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <random>

#include "game/Ports.h"

namespace quandrelo {

// The program's one random generator, seeded once per run from the time of day.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed) : engine_(seed) {}
    double NextUnit() override;

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

}  // namespace quandrelo
