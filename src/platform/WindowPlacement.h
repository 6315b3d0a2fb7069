// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace quandrelo {

// Where a window whose frame would be `frame` goes so that it lies wholly
// inside `available` (a screen less its panels): moved in as little as it
// takes, and one too large for the screen starts at its left or top edge,
// where its menus and title stay within reach.
QPoint PlaceInside(const QRect& frame, const QRect& available);

// Moves a top-level window's frame to `wanted`, or as near as keeps it wholly
// on `screen`; without one, on the screen that holds `wanted`, or else the
// primary screen.
void MoveOntoScreen(QWidget& window, QPoint wanted, const QScreen* screen = nullptr);

}  // namespace quandrelo
