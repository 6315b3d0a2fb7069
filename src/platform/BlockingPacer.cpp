// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BlockingPacer.h"

#include <chrono>
#include <thread>

namespace quandrelo {

// Zero or negative durations return at once; otherwise the calling thread sleeps.
void BlockingPacer::Pause(int milliseconds) {
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace quandrelo
