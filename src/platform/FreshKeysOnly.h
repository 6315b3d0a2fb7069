// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quandrelo {

// A window that opens at a game's end must not take the key the player was
// still holding on the last turn: auto-repeated presses (and their releases)
// of that key, sent to `window` or any widget in it, are dropped for as long
// as the window lives. A fresh press still works.
void IgnoreAutoRepeatedKeys(QWidget& window);

}  // namespace quandrelo
