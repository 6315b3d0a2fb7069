// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hint.h"

#include "game/Solver.h"

namespace quandrelo {

std::optional<BoardCell> SuggestMove(const GameState& state, Clock& clock, double seconds) {
    // Nothing is suggested between games.
    if (!state.GameInProgress) return std::nullopt;
    // The search starts from the live board, block settings, one-bombs and score.
    const SolverPosition position{state.Board, state.SizeOption, state.BlockTypes, state.OneBombs, state.Score};
    SolverOptions options;
    options.Seconds = seconds;
    const SolverLine line = Solve(position, options, clock);
    // An empty line means the search found no move.
    if (line.Moves.empty()) return std::nullopt;
    return line.Moves.front();
}

}  // namespace quandrelo
