// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

#include "look/DialogLook.h"

namespace quandrelo {

// frmWork: the hidden work window that holds every off-screen surface the
// board is put together from. All surfaces are RGB32 images.
class WorkSurfaces {
public:
    static constexpr int kSpriteSize = 30;
    // The part of a background picture that is stretched over the board.
    static constexpr int kBackgroundWidth = 720;
    static constexpr int kBackgroundHeight = 480;

    WorkSurfaces();

    // The block sprite of type 1..7.
    QImage& picBlock(int type) { return picBlocks[static_cast<size_t>(type - 1)]; }
    const QImage& picBlock(int type) const { return picBlocks[static_cast<size_t>(type - 1)]; }

    // Cuts the ten 30 x 30 slots of picThemeBlock into the sprites: types 1..7
    // at x = 0..180, then the clear sprite, the one-bomb and the skull. Slots
    // beyond the edge of a smaller strip read black.
    void CutBlockStrip();

    // Makes a loaded Plim Set current: its strip (cut into the sprites at
    // once), its background and its text colour. The caller then stretches the
    // background with ScaleBackground at the board's size.
    void UsePlimSet(const QImage& strip, const QImage& background, int32_t textColor);

    // Stretches the top-left 720 x 480 of picBG over picScaleBG at the board
    // surface's outer size; past the edge of a smaller picture it reads black.
    void ScaleBackground(int outerWidth, int outerHeight);

    QImage picBG;          // the current set's background at its own size
    QImage picScaleBG;     // picBG stretched to the board surface's outer size
    QImage picThemeBlock;  // the block strip loaded last
    std::array<QImage, 7> picBlocks;
    QImage picClear;
    QImage picBomb;
    QImage picSkull;

    // The colour of the board's texts, 0x00BBGGRR.
    int32_t TextColor = kWhiteTextColor;
};

}  // namespace quandrelo
