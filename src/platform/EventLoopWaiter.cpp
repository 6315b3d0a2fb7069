// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventLoopWaiter.h"

#include <QEventLoop>
#include <QTimer>

namespace quandrelo {

void EventLoopWaiter::WaitWhileHandlingEvents(int milliseconds) {
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Said from inside the loop: a stop asked for before exec() would be lost.
    QTimer::singleShot(0, &loop, [this] { emit Waiting(); });
    loop.exec();
}

void EventLoopWaiter::StopWaiting() {
    if (loop_) loop_->quit();
}

}  // namespace quandrelo
