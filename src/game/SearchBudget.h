// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstdint>

#include "game/Ports.h"
#include "game/Solver.h"

namespace quandrelo {

// How much a search may still do. Its measure is work, not time: blocks
// looked at while finding groups and playing clicks, so the same budget
// always ends a search at the same point and the same seed gives the same
// line. The clock and the stop flag are read now and then, to end a search
// that runs far over its time on a busy machine, or that is no longer wanted.
class SearchBudget {
public:
    // Work per second of search time, set so that a second of work takes a
    // little under a second on one core of an ordinary desktop.
    static constexpr double kWorkPerSecond = 180e6;
    // The clock ends a search that has run this much longer than its time.
    static constexpr double kClockCapFactor = 1.5;
    static constexpr int64_t kClockCapSlackMs = 50;

    SearchBudget(double seconds, Clock& clock, SolverControl* control, double clockCapFactor = kClockCapFactor)
        : limit_(WorkFor(seconds)),
          clock_(clock),
          control_(control),
          deadline_(clock.Milliseconds() + static_cast<int64_t>(std::max(0.0, seconds) * 1000 * clockCapFactor) +
                    kClockCapSlackMs) {}

    static uint64_t WorkFor(double seconds) { return static_cast<uint64_t>(std::max(0.0, seconds) * kWorkPerSecond); }

    void Spend(uint64_t work) { used_ += work; }
    uint64_t Used() const { return used_; }
    uint64_t Left() const { return used_ >= limit_ ? 0 : limit_ - used_; }

    bool Over() {
        if (over_) return true;
        if (control_ && control_->Paused()) {
            // Time spent paused is no time searched: the clock's cap moves on by it.
            const int64_t pausedAt = clock_.Milliseconds();
            control_->WaitWhilePaused();
            deadline_ += clock_.Milliseconds() - pausedAt;
        }
        if (used_ >= limit_ || (control_ && control_->StopRequested())) return over_ = true;
        if (++calls_ % kCallsPerClockRead == 0 && clock_.Milliseconds() > deadline_) return over_ = true;
        return false;
    }

private:
    static constexpr uint64_t kCallsPerClockRead = 16;

    uint64_t limit_;
    uint64_t used_ = 0;
    Clock& clock_;
    SolverControl* control_;
    int64_t deadline_;
    uint64_t calls_ = 0;
    bool over_ = false;
};

}  // namespace quandrelo
