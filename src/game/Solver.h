// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "game/FastGame.h"
#include "game/Ports.h"

namespace quandrelo {

// A way to play a game to its end from some position.
struct SolverLine {
    // The cells to click, in order, each on the board as it stands at that turn.
    std::vector<BoardCell> Moves;
    int32_t Total = 0;       // the final total the game ends with
    bool Complete = false;   // the board ends empty

    bool operator==(const SolverLine&) const = default;
};

struct SolverOptions {
    // How long to search. The search does a fixed amount of work for it, so
    // the same seed and time give the same line; the clock only cuts a search
    // short that runs well over its time on a slow or busy machine.
    double Seconds = 1.0;
    uint64_t Seed = 1;
    // Searches run side by side, each with its own seed and the whole time.
    int Threads = 1;
    // Stop before the time is up once wider beams stop paying: when
    // `UnpaidBeams` beams in a row, after the first `UnconditionalSeconds` of
    // work, each raised the best total by less than this share of it. 0 uses
    // the whole time.
    double MinGainPerBeam = 0;
    double UnconditionalSeconds = 0;
    // How much longer than `Seconds` the clock lets a search run before it
    // cuts it short; a search that may run slowly at a low priority sets it high.
    double ClockCapFactor = 1.5;
};

// Lets other threads follow a search and stop it. The search publishes every
// line better than the last; any thread may ask for the best so far.
class SolverControl {
public:
    void RequestStop();
    bool StopRequested() const { return stop_.load(std::memory_order_relaxed); }

    // A paused search waits, using no processor time, until it is resumed or
    // stopped; it keeps its place and its best line meanwhile.
    void Pause();
    void Resume();
    bool Paused() const { return paused_.load(std::memory_order_relaxed); }
    // Called by the search: returns once the search is not paused or is stopped.
    void WaitWhilePaused();

    std::optional<SolverLine> BestSoFar() const;
    // Called on a search thread with each better line, under the control's
    // lock: keep it short.
    void OnImprovement(std::function<void(const SolverLine&)> callback);

    // Offers a line; keeps it when it is the best so far.
    void Offer(const SolverLine& line);

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    std::mutex pauseMutex_;
    std::condition_variable unpaused_;
    mutable std::mutex mutex_;
    std::optional<SolverLine> best_;
    std::function<void(const SolverLine&)> onImprovement_;
};

// The best line the search finds from `position` within the options' time;
// never worse than playing the largest group every turn. The clock is read
// only to cut an overlong search short; with more than one thread it is read
// from each. Throws std::invalid_argument for a board that is not settled or
// holds a value that is no block type.
SolverLine Solve(const SolverPosition& position, const SolverOptions& options, Clock& clock,
                 SolverControl* control = nullptr);

}  // namespace quandrelo
