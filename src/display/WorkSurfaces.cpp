// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/WorkSurfaces.h"

#include "platform/Surface.h"

namespace quandrelo {

namespace {

// The sprite is made 30 x 30 and filled black before slot `slot` is copied from x = slot * 30, y 0
// (slot 8 starts at x 240), so any part the strip lacks stays black.
void CutSlot(const QImage& strip, int slot, QImage& sprite) {
    constexpr int size = WorkSurfaces::kSpriteSize;
    EnsureSurface(sprite, size, size);
    FillBlack(sprite, sprite.rect());
    CopyRect(sprite, 0, 0, size, size, strip, slot * size, 0);
}

}  // namespace

WorkSurfaces::WorkSurfaces() {
    // Every sprite exists at full size from the start, so picBlock and the others can be drawn
    // before any set is loaded.
    for (QImage& sprite : picBlocks) sprite = MakeSurface(kSpriteSize, kSpriteSize);
    picClear = MakeSurface(kSpriteSize, kSpriteSize);
    picBomb = MakeSurface(kSpriteSize, kSpriteSize);
    picSkull = MakeSurface(kSpriteSize, kSpriteSize);
}

void WorkSurfaces::CutBlockStrip() {
    // A loaded strip may come in any pixel format; the sprites are RGB32.
    const QImage strip = picThemeBlock.depth() == 32 ? picThemeBlock : picThemeBlock.convertToFormat(QImage::Format_RGB32);
    // Type t comes from slot t - 1, so slots 0..6 hold types 1..7 and slots 7, 8 and 9 hold the
    // other three sprites.
    for (int type = 1; type <= 7; ++type) CutSlot(strip, type - 1, picBlock(type));
    CutSlot(strip, 7, picClear);
    CutSlot(strip, 8, picBomb);
    CutSlot(strip, 9, picSkull);
}

void WorkSurfaces::UsePlimSet(const QImage& strip, const QImage& background, int32_t textColor) {
    picThemeBlock = strip;
    picBG = background;
    TextColor = textColor;
    // picScaleBG still holds the old background until ScaleBackground runs.
    CutBlockStrip();
}

void WorkSurfaces::ScaleBackground(int outerWidth, int outerHeight) {
    // A zero or negative size leaves the previous stretched background in place.
    if (outerWidth <= 0 || outerHeight <= 0) return;
    picScaleBG = Stretched(picBG, 0, 0, kBackgroundWidth, kBackgroundHeight, outerWidth, outerHeight);
}

}  // namespace quandrelo
