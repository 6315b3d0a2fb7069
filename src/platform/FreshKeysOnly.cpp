// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FreshKeysOnly.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quandrelo {

namespace {

// Watches every event of the application, because widgets added to the
// window later (buttons shown with the results) must be covered as well.
class AutoRepeatedKeyFilter final : public QObject {
public:
    explicit AutoRepeatedKeyFilter(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget && (widget == &window_ || window_.isAncestorOf(widget));
    }

private:
    QWidget& window_;
};

}  // namespace

void IgnoreAutoRepeatedKeys(QWidget& window) { new AutoRepeatedKeyFilter(window); }

}  // namespace quandrelo
