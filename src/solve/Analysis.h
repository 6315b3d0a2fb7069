// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/GameRecord.h"
#include "game/Solver.h"
#include "solve/SolveArguments.h"

namespace quandrelo::solve {

// The position to analyse: the board of a code at its start, or where a game
// record has got to.
struct AnalysedPosition {
    GameRecord Record;  // the code, and the turns that led here (none from the start)
    Replay Position;    // the board, the score and the one-bombs left
};

// The position the request names, or one line saying why there is none: a
// code or record that does not read, or a record with an illegal turn.
std::variant<AnalysedPosition, std::string> FindPosition(const SolveRequest& request);

SolverPosition ToSolverPosition(const AnalysedPosition& analysed);

// One move of a line as the game's rules play it.
struct PlayedMove {
    BoardCell Cell;
    uint8_t Type = 0;     // the block type clicked
    int Blocks = 0;       // blocks the click removed
    int32_t Points = 0;
    bool OneBomb = false;
};

// A line played out from the position with the game's own rules.
struct PlayedLine {
    std::vector<PlayedMove> Moves;
    GameResult Result;   // the game's end
    GameRecord Record;   // the whole game: the record's turns, then the line's
};

// Throws std::logic_error when the rules refuse a move, the game does not end
// with the line, or it ends with another total: the search and the rules
// would disagree.
PlayedLine PlayLine(const AnalysedPosition& analysed, const SolverLine& line);

}  // namespace quandrelo::solve
