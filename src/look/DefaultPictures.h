// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace quandrelo {

// The two pictures built into the program: the 720 x 480 backdrop (also the
// backdrop of every dialog) and the 300 x 30 block strip of the default set.
const QImage& DefaultBackground();
const QImage& DefaultBlockStrip();

}  // namespace quandrelo
