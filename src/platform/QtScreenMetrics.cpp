// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtScreenMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace quandrelo {

// The full width of the primary screen, taskbars included, or 0 when Qt reports no screen.
int QtScreenMetrics::ScreenWidthPixels() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

}  // namespace quandrelo
