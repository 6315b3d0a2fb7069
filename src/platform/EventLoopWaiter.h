// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>

#include "game/GameWatcher.h"

class QEventLoop;

namespace quandrelo {

// Waits between the turns of a watched game in an event loop of its own, so
// the window stays alive: the player's click or key that stops the game, a
// menu command, or closing the window all run inside the wait.
class EventLoopWaiter final : public QObject, public TurnWaiter {
    Q_OBJECT
public:
    void WaitWhileHandlingEvents(int milliseconds) override;
    void StopWaiting() override;

signals:
    // A wait has begun and runs the event loop: whatever is connected here
    // runs inside it, where StopWaiting ends it.
    void Waiting();

private:
    QPointer<QEventLoop> loop_;
};

}  // namespace quandrelo
