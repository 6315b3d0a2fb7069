#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <thread>

#include "game/Solver.h"

namespace quandrelo {

// A search on a thread of its own, for a program that goes on meanwhile: ask
// for the best line so far at any time; destroying the solver stops the
// search and waits for its thread, so none outlives its owner.
class BackgroundSolver {
public:
    // `onThreadStart` runs first on the search's thread: the place to lower
    // its priority, so it never slows the program down. The position is
    // copied; the clock must outlive the solver and be safe to read from
    // another thread.
    BackgroundSolver(SolverPosition position, SolverOptions options, Clock& clock,
                     std::function<void()> onThreadStart = {});
    ~BackgroundSolver();

    BackgroundSolver(const BackgroundSolver&) = delete;
    BackgroundSolver& operator=(const BackgroundSolver&) = delete;

    std::optional<SolverLine> BestSoFar() const { return control_.BestSoFar(); }
    // True once the search has used its time or been stopped.
    bool Finished() const { return finished_.load(std::memory_order_acquire); }
    void Stop() { control_.RequestStop(); }

private:
    SolverControl control_;
    std::atomic<bool> finished_{false};
    std::jthread thread_;
};

}  // namespace quandrelo
