// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardGroups.h"

#include <utility>

namespace quandrelo {

// Path halving: each step points the cell at its grandparent, so later lookups walk shorter
// chains. The root it returns is never moved.
uint16_t BoardGroups::Root(uint16_t cell) {
    while (parent_[cell] != cell) {
        parent_[cell] = parent_[parent_[cell]];
        cell = parent_[cell];
    }
    return cell;
}

void BoardGroups::Find(const SettledBoard& board) {
    groups_.clear();
    lone_.clear();
    const int height = board.Height();
    const size_t cells = static_cast<size_t>(board.Width() * height);
    // The buffers only grow, so a smaller board reuses them. Every cell of the current board is
    // written in the first pass before it is read.
    if (parent_.size() < cells) {
        parent_.resize(cells);
        size_.resize(cells);
    }

    // One pass joins every block to the one below it and the one to its left.
    const int columns = board.Columns();
    for (int x = 0; x < columns; ++x) {
        const int stack = board.StackHeight(x);
        const int previousStack = x > 0 ? board.StackHeight(x - 1) : 0;
        uint16_t runRoot = 0;
        for (int y = 0; y < stack; ++y) {
            // Each cell's index is x * height + y, as in the header. A uint16_t index holds at
            // most 65536 cells.
            const uint16_t cell = static_cast<uint16_t>(x * height + y);
            const uint8_t type = board.At(x, y);
            // A block matching the one below joins that run's first block. A new run starts its
            // own root, so a column run needs no Root call.
            if (y > 0 && board.At(x, y - 1) == type) {
                parent_[cell] = runRoot;
            } else {
                parent_[cell] = cell;
                runRoot = cell;
            }
            size_[cell] = 0;
            // In column 0, previousStack is 0, so the short-circuit never reads column -1.
            if (y < previousStack && board.At(x - 1, y) == type) {
                uint16_t left = Root(static_cast<uint16_t>(cell - height));
                uint16_t here = Root(runRoot);
                if (left != here) {
                    // The smaller index wins, so every root stays its group's first cell. For
                    // example, left root 3 and here root 10 give parent_[10] = 3.
                    if (left > here) std::swap(left, here);
                    parent_[here] = left;
                }
            }
        }
    }
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < board.StackHeight(x); ++y) ++size_[Root(static_cast<uint16_t>(x * height + y))];
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < board.StackHeight(x); ++y) {
            const uint16_t cell = static_cast<uint16_t>(x * height + y);
            // Only roots emit a group. Scanning columns from the left keeps each list in order of
            // first blocks.
            if (parent_[cell] != cell) continue;
            const BoardGroup group{static_cast<uint8_t>(x), static_cast<uint8_t>(y), board.At(x, y), size_[cell]};
            (group.Size >= 2 ? groups_ : lone_).push_back(group);
        }
}

}  // namespace quandrelo
