// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Solver.h"

#include <algorithm>
#include <thread>

#include "game/BeamSearch.h"
#include "game/SearchBudget.h"
#include "game/SimplePlayers.h"

namespace quandrelo {

// Taking pauseMutex_ before notifying means a waiter cannot miss the stop between checking its
// predicate and sleeping.
void SolverControl::RequestStop() {
    std::lock_guard lock(pauseMutex_);
    stop_.store(true, std::memory_order_relaxed);
    unpaused_.notify_all();
}

void SolverControl::Pause() {
    std::lock_guard lock(pauseMutex_);
    paused_.store(true, std::memory_order_relaxed);
}

void SolverControl::Resume() {
    std::lock_guard lock(pauseMutex_);
    paused_.store(false, std::memory_order_relaxed);
    unpaused_.notify_all();
}

// Returns once resumed or once a stop is requested, whichever comes first.
void SolverControl::WaitWhilePaused() {
    std::unique_lock lock(pauseMutex_);
    unpaused_.wait(lock, [this] { return !Paused() || StopRequested(); });
}

std::optional<SolverLine> SolverControl::BestSoFar() const {
    std::lock_guard lock(mutex_);
    return best_;
}

void SolverControl::OnImprovement(std::function<void(const SolverLine&)> callback) {
    std::lock_guard lock(mutex_);
    onImprovement_ = std::move(callback);
}

// Only a strictly higher total replaces best_, so among equal totals the earlier one stays. The
// callback runs under mutex_, so calling BestSoFar, Offer or OnImprovement from it would lock
// mutex_ again.
void SolverControl::Offer(const SolverLine& line) {
    std::lock_guard lock(mutex_);
    if (best_ && best_->Total >= line.Total) return;
    best_ = line;
    if (onImprovement_) onImprovement_(line);
}

namespace {

SolverLine SearchOnce(const SolverPosition& position, const SolverOptions& options, uint64_t seed, Clock& clock,
                      SolverControl* control) {
    SearchBudget budget(options.Seconds, clock, control, options.ClockCapFactor);
    BeamSearch search(position, budget, seed, control);
    search.StopWhenBeamsStopPaying(options.MinGainPerBeam, options.UnconditionalSeconds);
    // Never worse than the plainest play, even when stopped at once.
    search.Offer(PlayLargestGroupFirst(position));
    search.Run();
    return *search.Best();
}

}  // namespace

// Threads below 1 count as one. Thread 0 searches with options.Seed itself, and each further
// thread's seed is shifted by a fixed odd step. Each thread writes only its own slot in lines. The
// jthreads join when the else block ends, so every slot is filled before the lines are compared.
SolverLine Solve(const SolverPosition& position, const SolverOptions& options, Clock& clock, SolverControl* control) {
    const int threads = std::max(1, options.Threads);
    std::vector<SolverLine> lines(static_cast<size_t>(threads));
    const auto search = [&](int thread) {
        const uint64_t seed = options.Seed + 0x632BE59BD9B4E019ull * static_cast<uint64_t>(thread);
        lines[static_cast<size_t>(thread)] = SearchOnce(position, options, seed, clock, control);
    };
    if (threads == 1) {
        search(0);
    } else {
        std::vector<std::jthread> workers;
        for (int thread = 0; thread < threads; ++thread) workers.emplace_back(search, thread);
    }
    // The first of the best lines, whichever thread finished first.
    return *std::max_element(lines.begin(), lines.end(),
                             [](const SolverLine& a, const SolverLine& b) { return a.Total < b.Total; });
}

}  // namespace quandrelo
