// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "solve/Analysis.h"

namespace quandrelo::solve {

// What a search found from a position, played out with the rules.
struct Analysis {
    const AnalysedPosition& Position;
    const SolverLine& Line;
    const PlayedLine& Played;
    double Seconds = 0;     // the search's time on the clock
    bool Stopped = false;   // cut short by the user
};

// For people: the position, printed before the search starts, then the line.
std::string PositionForPeople(const AnalysedPosition& analysed);
std::string LineForPeople(const Analysis& analysis);

// One JSON object on one line, ended by a line break:
//   {"code": the canonical code, "size": 1-5, "types": 3-7,
//    "board": the position analysed, rows top to bottom, each a string of
//             digits 0-7 (0 empty) from column 1,
//    "oneBombs", "score": the position's one-bombs left and points so far,
//    "moves": [[column, row], ...] from 1, each cell on the board as it stands at its turn,
//    "total", "cleared", "seconds",
//    "record": the whole game as a game record, the record's turns then the line}
std::string AnalysisJson(const Analysis& analysis);

}  // namespace quandrelo::solve
