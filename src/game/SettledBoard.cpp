// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SettledBoard.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quandrelo {

// A grid is read from row 1, the top, downward: a block followed lower down by an empty cell is a
// hole under a block and fails. A column holding blocks after an empty column also fails. A grid
// with no blocks passes.
bool SettledBoard::IsSettled(const BoardGrid& grid) {
    bool emptyColumnSeen = false;
    for (int column = 1; column <= grid.Width(); ++column) {
        bool blockSeen = false;
        for (int row = 1; row <= grid.Height(); ++row) {
            if (grid.At(column, row) != 0)
                blockSeen = true;
            else if (blockSeen)
                return false;
        }
        // For example, with column 1 empty and column 2 holding a block, this returns false at
        // column 2.
        if (blockSeen && emptyColumnSeen) return false;
        emptyColumnSeen = emptyColumnSeen || !blockSeen;
    }
    return true;
}

SettledBoard::SettledBoard(const BoardGrid& grid) : width_(grid.Width()), height_(grid.Height()) {
    // Heights are kept in a byte, like the game's own cell coordinates.
    if (width_ > 255 || height_ > 255) throw std::invalid_argument("a board is at most 255 cells each way");
    if (!IsSettled(grid)) throw std::invalid_argument("the board is not settled");
    for (int column = 1; column <= width_; ++column)
        for (int row = 1; row <= height_; ++row)
            if (grid.At(column, row) > kMaxBlockType) throw std::invalid_argument("a cell holds no block type");
    // The first width_ bytes are the stack heights and the rest are the cells, so a 12 x 8 board
    // takes 12 + 96 = 108 bytes, all starting at 0.
    data_.assign(static_cast<size_t>(width_ + width_ * height_), 0);
    for (int x = 0; x < width_; ++x) {
        int y = 0;
        // Reading starts at the bottom row and stops at the first empty cell, which on a settled
        // grid is the top of the stack.
        for (int row = height_; row >= 1 && grid.At(x + 1, row) != 0; --row) Cell(x, y++) = grid.At(x + 1, row);
        data_[static_cast<size_t>(x)] = static_cast<uint8_t>(y);
        blocks_ += y;
        // Since settled stacks form one run from the left, the last non-empty column plus one is
        // also the count of non-empty columns.
        if (y > 0) columns_ = x + 1;
    }
}

BoardGrid SettledBoard::ToGrid() const {
    BoardGrid grid(width_, height_);
    for (int x = 0; x < columns_; ++x)
        for (int y = 0; y < StackHeight(x); ++y) grid.Set(x + 1, height_ - y, At(x, y));
    return grid;
}

// Only the neighbours above and to the right are compared, which still covers each adjacent pair
// once.
bool SettledBoard::HasGroup() const {
    for (int x = 0; x < columns_; ++x) {
        const int height = StackHeight(x);
        const uint8_t* stack = &data_[CellIndex(x, 0)];
        const uint8_t* next = x + 1 < columns_ ? &data_[CellIndex(x + 1, 0)] : nullptr;
        for (int y = 0; y < height; ++y) {
            if (y + 1 < height && stack[y] == stack[y + 1]) return true;
            // Cells above the next stack hold 0, which matches no block.
            if (next && stack[y] == next[y]) return true;
        }
    }
    return false;
}

bool SettledBoard::IsIsolated(int x, int y) const {
    const uint8_t type = At(x, y);
    return !((x > 0 && At(x - 1, y) == type) || (x + 1 < columns_ && At(x + 1, y) == type) ||
             (y > 0 && At(x, y - 1) == type) || (y + 1 < StackHeight(x) && At(x, y + 1) == type));
}

// The walk is depth-first over a stack of packed cells. Each entry holds x in the high byte and y
// in the low byte, so (3, 5) is stored as 773. The 255-cell cap from the constructor keeps both
// values within a byte. An empty start cell returns 0 and leaves the board unchanged.
int SettledBoard::RemoveGroup(int x, int y) {
    const uint8_t type = At(x, y);
    if (type == 0) return 0;

    // Emptied cells read 0, so the walk never comes back to one.
    thread_local std::vector<uint16_t> pending;
    pending.clear();
    uint8_t lowestEmptied[256];
    // Entries hold the lowest emptied height per column, and 0xFF means the column is untouched.
    // Heights stay below 255, so 0xFF never clashes with a real height. Only the first columns_
    // entries are read.
    std::memset(lowestEmptied, 0xFF, static_cast<size_t>(columns_));
    const auto take = [&](int cx, int cy) {
        Cell(cx, cy) = 0;
        lowestEmptied[cx] = std::min<uint8_t>(lowestEmptied[cx], static_cast<uint8_t>(cy));
        pending.push_back(static_cast<uint16_t>(cx << 8 | cy));
    };
    take(x, y);
    int removed = 0;
    while (!pending.empty()) {
        const int cx = pending.back() >> 8;
        const int cy = pending.back() & 0xFF;
        pending.pop_back();
        ++removed;
        if (cx > 0 && At(cx - 1, cy) == type) take(cx - 1, cy);
        if (cx + 1 < columns_ && At(cx + 1, cy) == type) take(cx + 1, cy);
        if (cy > 0 && At(cx, cy - 1) == type) take(cx, cy - 1);
        if (cy + 1 < StackHeight(cx) && At(cx, cy + 1) == type) take(cx, cy + 1);
    }
    blocks_ -= removed;

    // Gravity: close up every stack that lost blocks.
    for (int cx = 0; cx < columns_; ++cx) {
        if (lowestEmptied[cx] == 0xFF) continue;
        uint8_t* stack = &data_[CellIndex(cx, 0)];
        const int height = StackHeight(cx);
        // Cells below the lowest emptied one stay in place, and the survivors above slide down
        // onto them. Example: a stack a b _ c _ (bottom up) keeps a b, moves c to height 2, zeroes
        // heights 3 and 4, and ends with height 3.
        int kept = lowestEmptied[cx];
        for (int cy = kept + 1; cy < height; ++cy)
            if (stack[cy] != 0) stack[kept++] = stack[cy];
        std::memset(stack + kept, 0, static_cast<size_t>(height - kept));
        data_[static_cast<size_t>(cx)] = static_cast<uint8_t>(kept);
    }

    // The column shift: the stacks left standing close up to the left.
    int kept = 0;
    for (int cx = 0; cx < columns_; ++cx) {
        if (StackHeight(cx) == 0) continue;
        if (kept != cx) {
            // Here kept < cx, so the source and destination columns never overlap and no unmoved
            // column is overwritten.
            std::memcpy(&data_[CellIndex(kept, 0)], &data_[CellIndex(cx, 0)], static_cast<size_t>(height_));
            data_[static_cast<size_t>(kept)] = data_[static_cast<size_t>(cx)];
        }
        ++kept;
    }
    // The freed columns are zeroed, so At reads 0 right of the last stack, and equality and Hash
    // see the same bytes for the same position.
    if (kept != columns_) {
        std::memset(&data_[CellIndex(kept, 0)], 0, static_cast<size_t>((columns_ - kept) * height_));
        std::memset(&data_[static_cast<size_t>(kept)], 0, static_cast<size_t>(columns_ - kept));
        columns_ = kept;
    }
    return removed;
}

// Only the heights and the first columns_ columns are mixed in, since every byte after them is 0.
// Words are read with memcpy, so the value depends on the machine's byte order.
uint64_t SettledBoard::Hash() const {
    uint64_t hash = 0x9E3779B97F4A7C15ull;
    const size_t size = CellIndex(columns_, 0);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, &data_[i], 8);
        hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ data_[i]) * 0x94D049BB133111EBull;
    return hash ^ (hash >> 32);
}

}  // namespace quandrelo
