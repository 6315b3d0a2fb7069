// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "game/Solver.h"

namespace quandrelo {

// The budget of a search that works while a player thinks over a board,
// which should not keep a processor busy: at most kSeconds of one core's
// work, left unspent once wider beams stop paying (two beams in a row that
// each raise the best total by less than kMinGainPerBeam of it, after the
// first kUnconditionalSeconds).
struct IdleSearchBudget {
    static constexpr double kSeconds = 20;
    static constexpr double kMinGainPerBeam = 0.002;
    static constexpr double kUnconditionalSeconds = 2;
    // At a low priority on a busy machine the work may take far longer than
    // its seconds: the clock only ends a search gone badly astray.
    static constexpr double kClockCapFactor = 30;

    static SolverOptions Options();
};

// A search on a thread of its own, for a program that goes on meanwhile: ask
// for the best line so far at any time; destroying the solver stops the
// search and waits for its thread, so none outlives its owner.
class BackgroundSolver {
public:
    // `onThreadStart` runs first on the search's thread: the place to lower
    // its priority, so it never slows the program down. The position is
    // copied; the clock must outlive the solver and be safe to read from
    // another thread. A solver started paused searches nothing until resumed.
    BackgroundSolver(SolverPosition position, SolverOptions options, Clock& clock,
                     std::function<void()> onThreadStart = {}, bool startPaused = false);
    ~BackgroundSolver();

    BackgroundSolver(const BackgroundSolver&) = delete;
    BackgroundSolver& operator=(const BackgroundSolver&) = delete;

    std::optional<SolverLine> BestSoFar() const { return control_.BestSoFar(); }
    // True once the search has used its time or been stopped.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void Stop() { control_.RequestStop(); }
    // A paused search uses no processor time; resumed, it goes on where it was.
    void Pause() { control_.Pause(); }
    void Resume() { control_.Resume(); }

private:
    SolverControl control_;
    std::atomic<bool> finished_{false};
    std::jthread thread_;
};

}  // namespace quandrelo
