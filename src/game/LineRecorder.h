// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/FastGame.h"
#include "game/Solver.h"

namespace quandrelo {

// Plays a FastGame and writes each click down as the cell the player would
// click on the board of that turn.
class LineRecorder {
public:
    explicit LineRecorder(const SolverPosition& position) : game_(position) {}

    const FastGame& Game() const { return game_; }

    void Play(int x, int y) {
        line_.Moves.push_back(game_.Board().CellOf(x, y));
        game_.Play(x, y);
    }

    // The line so far, scored as the game ended; the game must be over.
    SolverLine Finish() {
        line_.Total = game_.FinalTotal();
        line_.Complete = game_.Board().Empty();
        return line_;
    }

private:
    FastGame game_;
    SolverLine line_;
};

}  // namespace quandrelo
