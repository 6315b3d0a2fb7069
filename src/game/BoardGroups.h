// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/SettledBoard.h"

namespace quandrelo {

// One group of a settled board: the blocks of one type connected to the block
// at (X, Y), in the board's stack coordinates, which is its first block
// counting columns from the left and each from the bottom.
struct BoardGroup {
    uint8_t X = 0;
    uint8_t Y = 0;
    uint8_t Type = 0;
    uint16_t Size = 0;
};

// Every group of a board, split into the groups a click clears (two blocks or
// more) and the lone blocks only a one-bomb removes, each list in the order
// of their first blocks. One object finds the groups of board after board and
// keeps its buffers between them.
class BoardGroups {
public:
    void Find(const SettledBoard& board);

    const std::vector<BoardGroup>& Groups() const { return groups_; }
    const std::vector<BoardGroup>& LoneBlocks() const { return lone_; }

private:
    uint16_t Root(uint16_t cell);

    std::vector<BoardGroup> groups_;
    std::vector<BoardGroup> lone_;
    // Union-find over the cells, x * Height() + y; a root is its group's
    // first cell.
    std::vector<uint16_t> parent_;
    std::vector<uint16_t> size_;
};

}  // namespace quandrelo
