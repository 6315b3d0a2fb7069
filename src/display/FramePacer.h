// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace quandrelo {

// Time as the frame pacing sees it; tests give it a clock that never waits.
class FrameClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~FrameClock() = default;
    virtual TimePoint Now() = 0;
    virtual void SleepUntil(TimePoint when) = 0;
};

// The monotonic clock and a real, blocking sleep.
class SteadyFrameClock final : public FrameClock {
public:
    TimePoint Now() override;
    void SleepUntil(TimePoint when) override;
};

// Keeps whole-board presentations at least one display frame apart. The
// settling passes of an animated turn redraw back to back on the one thread;
// without this, several passes would land within one frame and the player
// would see blocks jump instead of fall.
class FramePacer {
public:
    static constexpr std::chrono::milliseconds kFrameInterval{16};

    explicit FramePacer(FrameClock& clock) : clock_(&clock) {}
    void SetClock(FrameClock& clock) { clock_ = &clock; }

    // Blocks until a frame may be presented, and notes that one is.
    void WaitForNextFrame();

private:
    FrameClock* clock_;
    FrameClock::TimePoint lastFrame_{};
    bool presented_ = false;
};

}  // namespace quandrelo
