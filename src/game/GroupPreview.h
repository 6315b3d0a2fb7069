// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/BoardGrid.h"

namespace quandrelo {

// What a click on one cell would clear and score, shown before the player
// clicks. Only a block with a neighbour of its type has a group: an isolated
// block would spend a one-bomb or show the skull instead.
struct GroupPreview {
    std::vector<std::pair<int, int>> Cells;  // (column, row), in no particular order
    int32_t Points = 0;                      // n (n + 1) / 2 for a group of n
};

// The group of the block at (column, row) of `board`, or nothing.
std::optional<GroupPreview> FindGroup(const BoardGrid& board, int column, int row);

}  // namespace quandrelo
