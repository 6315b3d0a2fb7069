// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace assets {

// One built-in set's two pictures: a 720 x 480 background and a 300 x 30 strip.
struct SetPictures {
    QImage background;
    QImage strip;
};

// Flat muted tiles, each with its own pastel mark.
SetPictures DrawAlternative();
// Glossy numbered balls on felt.
SetPictures DrawBalls();
// Bright comic bubbles, each with its own sign.
SetPictures DrawBing();
// Bevelled tiles, each ruled with its own pattern of lines.
SetPictures DrawLineUp();
// Stars of different point counts, and a crescent, in a night sky.
SetPictures DrawStars();
// Triangles pointing different ways over a low-polygon backdrop.
SetPictures DrawTriangles();

}  // namespace assets
