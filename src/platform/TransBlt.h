// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

namespace quandrelo {

// The one colour a sprite leaves transparent: red 255, green 0, blue 254,
// written 0x00BBGGRR as the sets' files and layouts write colours. Pure
// magenta (blue 255) is an ordinary opaque colour.
inline constexpr unsigned kTransparentKeyBgr = 0x00FE00FF;
inline constexpr QRgb kTransparentKeyRgb =
    qRgb(kTransparentKeyBgr & 0xFF, (kTransparentKeyBgr >> 8) & 0xFF, (kTransparentKeyBgr >> 16) & 0xFF);

// Draws the w x h rectangle at the top-left of `src` onto `dest` at (x, y):
// source pixels of the key colour leave the destination as it was, every
// other pixel replaces it. Clipped to both images. Both must be 32-bit
// images (RGB32 or ARGB32) and not the same image; returns false, drawing
// nothing, otherwise or when w or h is not positive.
bool TransBlt(QImage& dest, int x, int y, int w, int h, const QImage& src);

// True when TransBlt(dest, x, y, w, h, src) would replace every pixel of the
// w x h rectangle: `src` is a 32-bit image at least that large whose top-left
// w x h holds no key-coloured pixel. Callers use it to skip drawing what such
// a sprite would cover anyway.
bool CoversWholly(const QImage& src, int w, int h);

}  // namespace quandrelo
