// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/BackgroundSolver.h"
#include "game/GameRecord.h"
#include "game/GameState.h"

namespace quandrelo {

// While the player plays, a search works on the board in play from its start,
// on a thread of its own (in the game at a low priority); it never
// touches the screen.
// When the game ends its best line is what the results window reports and
// Watch Best Line plays. A watched game is not searched.
//
// A player thinking over a board should not keep a processor busy: each
// board gets the budget of an idle search (IdleSearchBudget), and the search
// waits while it is paused (the window is minimised or hidden).
class BestLineSearch {
public:
    // `onSearchThreadStart` runs first on each search's thread; the game
    // lowers its priority there.
    explicit BestLineSearch(Clock& clock, std::function<void()> onSearchThreadStart = {})
        : clock_(clock), onSearchThreadStart_(std::move(onSearchThreadStart)) {}

    // After each event: a board that came into play is searched from its
    // start; a search whose board left play stops.
    void Follow(const GameState& state);
    // Stops the search on the board in play, joining its thread, and returns
    // its best line, if that board was searched.
    std::optional<SolverLine> StopAndTakeBestLine(const GameState& state);
    // Stops any search, joining its thread: the program is closing.
    void Stop();
    // True while a search runs on a thread of its own.
    bool Searching() const { return search_ != nullptr; }
    // True once the search on the board in play has a line to offer.
    bool HasLine() const;
    // True once the search on the board in play has spent its budget.
    bool SearchDone() const;
    // While paused, the search on the board in play, and any begun
    // meanwhile, wait.
    void SetPaused(bool paused);
    // The best line the last finished search found, as a record to watch.
    std::optional<GameRecord> LastLine() const;

private:
    Clock& clock_;
    std::function<void()> onSearchThreadStart_;
    std::unique_ptr<BackgroundSolver> search_;
    BoardCode searching_;
    bool paused_ = false;
    std::optional<GameRecord> lastLine_;
};

}  // namespace quandrelo
