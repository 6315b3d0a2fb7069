// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/SettledBoard.h"

namespace quandrelo {

// Where a game stands: the settled board and the figures that decide its
// final total.
struct SolverPosition {
    BoardGrid Board;           // settled, as every turn leaves it
    int16_t SizeOption = 2;    // 1..5, for the complete bonus
    int BlockTypes = 4;        // 3..7, for the complete bonus and the one-bomb reward
    int16_t OneBombs = 0;      // one-bombs left
    int32_t Score = 0;         // points so far
};

// A game played on a SettledBoard with nothing but its rules, for the search:
// a useful click (a group, or a lone block while a one-bomb is left) and the
// end of the game, scored by ComputeResult like the game itself.
class FastGame {
public:
    // Throws std::invalid_argument for a board that is not settled.
    explicit FastGame(const SolverPosition& position);

    const SettledBoard& Board() const { return board_; }
    int32_t Score() const { return score_; }
    int16_t OneBombs() const { return oneBombs_; }

    // The board is empty, or no block has a neighbour of its type and no
    // one-bomb is left.
    bool Over() const { return board_.Empty() || (oneBombs_ == 0 && !board_.HasGroup()); }

    // Clicks the block at (x, y): its group goes, or, when it is isolated, a
    // one-bomb removes it. The caller makes sure the click is useful.
    void Play(int x, int y);

    // The final total of the game once it is over.
    int32_t FinalTotal() const;
    // What each one-bomb left adds to the total of a complete game.
    int32_t OneBombValue() const { return oneBombValue_; }

private:
    SettledBoard board_;
    int32_t score_ = 0;
    int16_t oneBombs_ = 0;
    int16_t sizeOption_ = 0;
    int blockTypes_ = 0;
    int32_t oneBombValue_ = 0;
};

}  // namespace quandrelo
