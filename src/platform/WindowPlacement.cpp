// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quandrelo {

QPoint PlaceInside(const QRect& frame, const QRect& available) {
    const auto along = [](int start, int length, int areaStart, int areaLength) {
        // Past the far edge first, so that a window too large still starts at the near one.
        return std::max(std::min(start, areaStart + areaLength - length), areaStart);
    };
    return {along(frame.x(), frame.width(), available.x(), available.width()),
            along(frame.y(), frame.height(), available.y(), available.height())};
}

void MoveOntoScreen(QWidget& window, QPoint wanted, const QScreen* screen) {
    if (!screen) screen = QGuiApplication::screenAt(wanted);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame(wanted, window.frameGeometry().size());
    window.move(PlaceInside(frame, screen->availableGeometry()));
}

}  // namespace quandrelo
