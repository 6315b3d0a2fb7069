#include "platform/EventLoopWaiter.h"

#include <QEventLoop>
#include <QTimer>

namespace quandrelo {

void EventLoopWaiter::WaitWhileHandlingEvents(int milliseconds) {
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void EventLoopWaiter::StopWaiting() {
    if (loop_) loop_->quit();
}

}  // namespace quandrelo
