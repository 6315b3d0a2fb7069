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
class BestLineSearch {
public:
    // Work enough to outlast any game; the game's end stops it anyway.
    static constexpr double kSeconds = 600;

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
    // The best line the last finished search found, as a record to watch.
    std::optional<GameRecord> LastLine() const;

private:
    Clock& clock_;
    std::function<void()> onSearchThreadStart_;
    std::unique_ptr<BackgroundSolver> search_;
    BoardCode searching_;
    std::optional<GameRecord> lastLine_;
};

}  // namespace quandrelo
