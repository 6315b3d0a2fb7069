// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/BoardGrid.h"

namespace quandrelo {

// A cell as the player clicks it: 1-based column and row of a BoardGrid, row
// 1 at the top.
struct BoardCell {
    int Column = 0;
    int Row = 0;

    bool operator==(const BoardCell&) const = default;
};

// A board as it stands between turns, kept for playing very many turns fast.
// On a settled board every column is a stack standing on the bottom row and
// the columns with blocks form one run from the left, so a turn only removes
// blocks from stacks and drops the stacks it empties: that is all gravity and
// the column shift come to. Blocks are addressed (x, y) from 0: x the column
// from the left, y the height above the bottom row.
class SettledBoard {
public:
    static constexpr uint8_t kMaxBlockType = 7;

    SettledBoard() = default;
    // Throws std::invalid_argument unless `grid` is settled (IsSettled) and
    // every cell is empty or holds a block type 1..kMaxBlockType.
    explicit SettledBoard(const BoardGrid& grid);

    // No empty cell under a block and no block right of an empty column: what
    // every turn of the game leaves.
    static bool IsSettled(const BoardGrid& grid);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Columns() const { return columns_; }
    int Blocks() const { return blocks_; }
    bool Empty() const { return blocks_ == 0; }
    int StackHeight(int x) const { return data_[static_cast<size_t>(x)]; }
    // The block at (x, y); 0 above a stack and right of the last column.
    uint8_t At(int x, int y) const { return data_[CellIndex(x, y)]; }

    BoardCell CellOf(int x, int y) const { return {x + 1, height_ - y}; }
    BoardGrid ToGrid() const;

    // Whether some block has a neighbour of its own type.
    bool HasGroup() const;
    // Whether the block at (x, y) has no neighbour of its own type.
    bool IsIsolated(int x, int y) const;

    // Removes the block at (x, y) with every block of its type connected to
    // it (only the block itself when it is isolated) and settles the board.
    // Returns the number of blocks removed.
    int RemoveGroup(int x, int y);

    uint64_t Hash() const;
    bool operator==(const SettledBoard&) const = default;

private:
    size_t CellIndex(int x, int y) const { return static_cast<size_t>(width_ + x * height_ + y); }
    uint8_t& Cell(int x, int y) { return data_[CellIndex(x, y)]; }

    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int blocks_ = 0;
    // The stack heights of all Width() columns, then the cells column by
    // column, each from the bottom up: one buffer, so a copy is one memcpy.
    std::vector<uint8_t> data_;
};

}  // namespace quandrelo
