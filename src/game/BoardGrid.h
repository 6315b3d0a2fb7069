// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quandrelo {

// The grid of cells. Columns and rows are 1-based, (1, 1) is the top-left
// cell and row Height() is the bottom row. A cell holds 0 (empty) or a block
// type 1..7.
class BoardGrid {
public:
    BoardGrid() = default;
    BoardGrid(int width, int height) : width_(width), height_(height), cells_(static_cast<size_t>(width * height), 0) {}

    int Width() const { return width_; }
    int Height() const { return height_; }

    bool Contains(int column, int row) const { return column >= 1 && row >= 1 && column <= width_ && row <= height_; }

    // Column-major so that a whole column is contiguous: settling moves columns.
    uint8_t At(int column, int row) const { return cells_[Index(column, row)]; }
    void Set(int column, int row, uint8_t value) { cells_[Index(column, row)] = value; }

    // A cell outside the board reads as empty, which never matches a block.
    uint8_t AtOrEmpty(int column, int row) const { return Contains(column, row) ? At(column, row) : 0; }

    bool operator==(const BoardGrid&) const = default;

private:
    size_t Index(int column, int row) const { return static_cast<size_t>((column - 1) * height_ + (row - 1)); }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> cells_;
};

}  // namespace quandrelo
