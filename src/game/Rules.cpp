// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Rules.h"

#include <utility>
#include <vector>

namespace quandrelo {

bool IsIsolated(const BoardGrid& board, int column, int row) {
    const uint8_t type = board.At(column, row);
    return board.AtOrEmpty(column - 1, row) != type && board.AtOrEmpty(column + 1, row) != type &&
           board.AtOrEmpty(column, row - 1) != type && board.AtOrEmpty(column, row + 1) != type;
}

ClickOutcome ApplyClick(BoardGrid& board, int column, int row, int16_t& oneBombs) {
    if (!board.Contains(column, row) || board.At(column, row) == 0) return {};
    if (IsIsolated(board, column, row)) {
        if (oneBombs <= 0) return {ClickKind::Skull, 0, 0};
        board.Set(column, row, 0);
        oneBombs -= 1;
        return {ClickKind::OneBomb, 1, 0};
    }
    // Emptying each block as it is reached marks it as seen.
    const uint8_t type = board.At(column, row);
    std::vector<std::pair<int, int>> pending{{column, row}};
    board.Set(column, row, 0);
    int64_t blocks = 0;
    while (!pending.empty()) {
        const auto [c, r] = pending.back();
        pending.pop_back();
        ++blocks;
        for (const auto& [nc, nr] : {std::pair{c - 1, r}, std::pair{c + 1, r}, std::pair{c, r - 1}, std::pair{c, r + 1}})
            if (board.AtOrEmpty(nc, nr) == type) {
                board.Set(nc, nr, 0);
                pending.emplace_back(nc, nr);
            }
    }
    return {ClickKind::Group, static_cast<int>(blocks), static_cast<int32_t>(blocks * (blocks + 1) / 2)};
}

void Settle(BoardGrid& board) {
    const int height = board.Height();
    int target = 1;
    for (int column = 1; column <= board.Width(); ++column) {
        // Each column's blocks keep their order and stand on the bottom row;
        // the columns holding blocks keep theirs and close up to the left.
        int write = height;
        for (int row = height; row >= 1; --row) {
            const uint8_t block = board.At(column, row);
            if (block == 0) continue;
            board.Set(column, row, 0);
            board.Set(target, write--, block);
        }
        if (write < height) ++target;
    }
}

BoardEnd CheckBoardEnd(const BoardGrid& board, int16_t oneBombs) {
    int remaining = 0;
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) {
            const uint8_t type = board.At(column, row);
            if (type == 0) continue;
            // A move left: the game goes on, whatever else the board holds.
            if (board.AtOrEmpty(column + 1, row) == type || board.AtOrEmpty(column, row + 1) == type) return {};
            ++remaining;
        }
    if (remaining == 0) return {true, true, 0};
    if (oneBombs == 0) return {true, false, static_cast<int16_t>(remaining)};
    return {};
}

}  // namespace quandrelo
