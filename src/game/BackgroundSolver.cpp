#include "game/BackgroundSolver.h"

#include <utility>

namespace quandrelo {

BackgroundSolver::BackgroundSolver(SolverPosition position, SolverOptions options, Clock& clock,
                                   std::function<void()> onThreadStart)
    : thread_([this, position = std::move(position), options, &clock, onThreadStart = std::move(onThreadStart)] {
          if (onThreadStart) onThreadStart();
          Solve(position, options, clock, &control_);
          finished_.store(true, std::memory_order_release);
      }) {}

BackgroundSolver::~BackgroundSolver() {
    control_.RequestStop();
    // The jthread joins as it is destroyed.
}

}  // namespace quandrelo
