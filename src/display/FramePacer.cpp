// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/FramePacer.h"

#include <thread>

namespace quandrelo {

FrameClock::TimePoint SteadyFrameClock::Now() { return std::chrono::steady_clock::now(); }

void SteadyFrameClock::SleepUntil(TimePoint when) { std::this_thread::sleep_until(when); }

// The first call returns at once; each later one sleeps until 16 ms after the previous stamp, and
// the new stamp is taken after any sleep.
void FramePacer::WaitForNextFrame() {
    if (presented_) {
        const FrameClock::TimePoint earliest = lastFrame_ + kFrameInterval;
        if (clock_->Now() < earliest) clock_->SleepUntil(earliest);
    }
    lastFrame_ = clock_->Now();
    presented_ = true;
}

}  // namespace quandrelo
