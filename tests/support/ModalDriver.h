// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace quandrelo::testing {

// Acts on the modal window named `objectName` as soon as it is open, from
// inside its own event loop, as a player would. The timer belongs to `owner`,
// so a window that never opens leaves nothing running after the test.
//
// A test must never hang on a window that did not open, or opened under
// another name: after `patience` milliseconds the wait fails the test, names
// what was open instead, and closes every modal window so the test goes on.
inline void WhenModalOpens(QObject& owner, const QString& objectName, std::function<void(QDialog&)> act,
                           int patience = 30000) {
    auto* poll = new QTimer(&owner);
    poll->setInterval(5);
    const QDeadlineTimer deadline(patience);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, objectName, deadline, act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->objectName() == objectName && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
            return;
        }
        if (!deadline.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        QWidget* open = QApplication::activeModalWidget();
        ADD_FAILURE() << "the window " << objectName.toStdString() << " did not open; "
                      << (open ? "open instead: " + open->objectName().toStdString() : std::string("none open"));
        while (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* stuck = qobject_cast<QDialog*>(modal))
                stuck->reject();
            else
                modal->close();
            if (QApplication::activeModalWidget() == modal) break;
        }
    });
    poll->start();
}

}  // namespace quandrelo::testing
