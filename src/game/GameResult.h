// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quandrelo {

// Every figure of a finished game, as the results window shows it.
struct GameResult {
    bool Complete = false;
    int16_t Remaining = 0;        // blocks left on the board
    int32_t BlocksCleared = 0;    // cells of the board minus the remaining blocks
    int32_t ClearedPoints = 0;    // Score when the game ended
    int32_t RemainingPoints = 0;  // Remaining x -20
    int32_t CompleteBonus = 0;    // size bonus x type multiplier, shown for both outcomes
    int32_t BonusPoints = 0;      // CompleteBonus for a complete game, else 0
    int16_t OneBombs = 0;         // one-bombs left
    int32_t OneBombValue = 0;     // (BlockTypes - 2) x 500 x SizeOption
    int32_t OneBombPoints = 0;    // OneBombs x OneBombValue
    int32_t Total = 0;            // the final score
    bool NewGameOffered = true;   // false when the total will enter the high scores
    bool Assisted = false;        // an undo, a hint or a take-over: no high-score table, nothing sent
    bool Watched = false;         // a record played for watching: it scored nothing

    bool operator==(const GameResult&) const = default;
};

// Computes the figures of a game that ended with `remaining` blocks left.
GameResult ComputeResult(bool complete, int16_t remaining, int16_t sizeOption, int blockTypes, int16_t boardWidth,
                         int16_t boardHeight, int32_t score, int16_t oneBombs);

}  // namespace quandrelo
