// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace quandrelo {

// No picture of a set may claim more than this, so a hostile file's header
// cannot make the game allocate gigabytes.
inline constexpr QSize kLargestSetPicture{4096, 4096};

// A block strip is cut into ten 30 x 30 slots side by side; a smaller one
// would leave holes, so it is not used.
inline constexpr QSize kSmallestStrip{300, 30};

// The picture in `path` as RGB32, or a null image when it cannot be read as a
// picture, fails part way, or claims a size smaller than `minimum` or larger
// than kLargestSetPicture. The size is checked before any pixel is decoded.
QImage ReadBoundedPicture(const QString& path, QSize minimum);

}  // namespace quandrelo
