#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace quandrelo::testing {

// Acts on the modal window named `objectName` as soon as it is open, from
// inside its own event loop, as a player would. The timer belongs to `owner`,
// so a window that never opens leaves nothing running after the test.
inline void WhenModalOpens(QObject& owner, const QString& objectName, std::function<void(QDialog&)> act) {
    auto* poll = new QTimer(&owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, objectName, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != objectName || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start();
}

}  // namespace quandrelo::testing
