// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BackgroundSolver.h"

#include <utility>

namespace quandrelo {

SolverOptions IdleSearchBudget::Options() {
    SolverOptions options;
    options.Seconds = kSeconds;
    options.MinGainPerBeam = kMinGainPerBeam;
    options.UnconditionalSeconds = kUnconditionalSeconds;
    options.ClockCapFactor = kClockCapFactor;
    return options;
}

BackgroundSolver::BackgroundSolver(SolverPosition position, SolverOptions options, Clock& clock,
                                   std::function<void()> onThreadStart, bool startPaused) {
    // Paused before the thread starts, so that not a step of the search runs.
    if (startPaused) control_.Pause();
    thread_ = std::jthread([this, position = std::move(position), options, &clock,
                            onThreadStart = std::move(onThreadStart)] {
        if (onThreadStart) onThreadStart();
        Solve(position, options, clock, &control_);
        finished_.store(true, std::memory_order_release);
    });
}

BackgroundSolver::~BackgroundSolver() {
    control_.RequestStop();
    // The jthread joins as it is destroyed.
}

}  // namespace quandrelo
