// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/Solver.h"

namespace quandrelo {

// Two plain ways to play a game to its end, the yardsticks of the search.
// Both spend a one-bomb only when no group is left.

// Clicks the largest group every turn (the first found, columns from the
// left, each from the bottom, among equals); with no group left, bombs the
// first lone block.
SolverLine PlayLargestGroupFirst(const SolverPosition& position);

// Clicks a group drawn at random every turn; with no group left, bombs a lone
// block drawn at random.
SolverLine PlayAtRandom(const SolverPosition& position, uint64_t seed);

}  // namespace quandrelo
