// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

namespace quandrelo {

// Off-screen surfaces are plain RGB32 images. These are the raster operations
// the board and the work surfaces need; every one clips to both images.

// A w x h surface, all black.
QImage MakeSurface(int width, int height);

// Gives `surface` the size w x h (black) unless it already has it in RGB32;
// then its pixels are kept and nothing is allocated.
void EnsureSurface(QImage& surface, int width, int height);

// Opaque copy of the w x h rectangle at (sx, sy) of `src` to (dx, dy) of `dest`.
void CopyRect(QImage& dest, int dx, int dy, int width, int height, const QImage& src, int sx, int sy);

void FillBlack(QImage& dest, const QRect& area);

// Stretches the sw x sh rectangle at (sx, sy) of `src` over the dw x dh
// rectangle at (dx, dy) of `dest` with a smooth filter. Parts of the source
// rectangle beyond the edge of `src` read as black.
void StretchCopy(QImage& dest, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh);

// The same stretch as a new RGB32 surface of dw x dh, for a destination that
// the stretch covers whole (no black surface made first only to be painted over).
QImage Stretched(const QImage& src, int sx, int sy, int sw, int sh, int dw, int dh);

}  // namespace quandrelo
