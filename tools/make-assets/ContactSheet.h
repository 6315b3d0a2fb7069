// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace assets {

struct NamedPictures {
    QString name;
    QImage background;
    QImage strip;
};

// A sheet of small 12 x 8 boards, one per set, each drawn as the game draws
// it: the background stretched over the board, the sprites put on with the
// key colour transparent, some cells cleared, sparkling or showing the skull,
// and the one-bomb icon at its place. For judging the pictures by eye.
QImage ContactSheet(const std::vector<NamedPictures>& sets);

}  // namespace assets
