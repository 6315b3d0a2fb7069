// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

#include "display/WorkSurfaces.h"

#include "support/ImageHelpers.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// Each slot of the strip in its own colour: slot k is qRgb(20 * k + 10, 0, 0).
QImage SlottedStrip(int width, int height) {
    // The blue background marks every pixel outside the ten 30×30 slots, so a slot read from past
    // x 300 or y 30 would show as blue.
    QImage strip = Filled(width, height, qRgb(0, 0, 200));
    // The loops clip to the image size, so a narrow or short strip simply loses its outer slots.
    // For example, slot 9 would be red 190.
    for (int slot = 0; slot < 10; ++slot)
        for (int y = 0; y < std::min(30, height); ++y)
            for (int x = slot * 30; x < std::min(slot * 30 + 30, width); ++x) strip.setPixel(x, y, qRgb(20 * slot + 10, 0, 0));
    return strip;
}

// Slots 0 to 6 become block types 1 to 7, slot 7 (red 150) becomes the clear sprite, slot 8 (170)
// the bomb, and slot 9 (190) the skull.
TEST(WorkSurfaces, CutBlockStripPutsEachSlotIntoItsSprite) {
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = SlottedStrip(400, 40);  // larger than a strip: only its top-left counts
    surfaces.CutBlockStrip();

    for (int type = 1; type <= 7; ++type)
        EXPECT_TRUE(AllPixels(surfaces.picBlock(type), qRgb(20 * (type - 1) + 10, 0, 0))) << "type " << type;
    EXPECT_TRUE(AllPixels(surfaces.picClear, qRgb(150, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picBomb, qRgb(170, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(190, 0, 0)));
}

// In a strip 255 px wide and 20 px tall, slot 8 covers x 240 to 269, so only its first 15 columns
// and 20 rows exist. Slot 9 starts at 270 and lies wholly past the edge. Converting to RGB888
// shows that a different pixel format is accepted.
TEST(WorkSurfaces, SlotsBeyondASmallerStripReadBlack) {
    WorkSurfaces surfaces;
    surfaces.picSkull = Filled(30, 30, qRgb(9, 9, 9));
    surfaces.picThemeBlock = SlottedStrip(255, 20).convertToFormat(QImage::Format_RGB888);
    surfaces.CutBlockStrip();

    EXPECT_EQ(surfaces.picBomb.pixel(14, 10), qRgb(170, 0, 0));
    // Column 15 of the bomb maps to strip x 255, one past the width, so it reads black.
    EXPECT_EQ(surfaces.picBomb.pixel(15, 10), qRgb(0, 0, 0));
    EXPECT_EQ(surfaces.picBomb.pixel(5, 20), qRgb(0, 0, 0));
    // The skull's earlier grey fill is overwritten with black, so cutting replaces each sprite
    // rather than keeping the old one.
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(0, 0, 0)));
}

// The red outside the 720×480 corner must never reach the scaled result.
TEST(WorkSurfaces, ScaleBackgroundStretchesOnlyTheTopLeft720x480) {
    const QRgb inside = qRgb(0, 160, 0);
    QImage background = Filled(1000, 700, qRgb(255, 0, 0));
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 720; ++x) background.setPixel(x, y, inside);
    WorkSurfaces surfaces;
    surfaces.picBG = background;

    surfaces.ScaleBackground(365, 245);

    EXPECT_EQ(surfaces.picScaleBG.size(), QSize(365, 245));
    EXPECT_TRUE(AllPixels(surfaces.picScaleBG, inside));
}

TEST(WorkSurfaces, ScaleBackgroundReadsBlackPastASmallerPicture) {
    WorkSurfaces surfaces;
    surfaces.picBG = Filled(360, 480, qRgb(0, 160, 0));  // the left half of the source rectangle

    // The output pixel at x 1000 maps to about 1000×720/1265 ≈ 569 in the source, past the
    // picture's 360 columns, while x 100 maps to about 57 and stays green.
    surfaces.ScaleBackground(1265, 845);

    EXPECT_EQ(surfaces.picScaleBG.pixel(100, 400), qRgb(0, 160, 0));
    EXPECT_EQ(surfaces.picScaleBG.pixel(1000, 400), qRgb(0, 0, 0));
}

TEST(WorkSurfaces, UsePlimSetCutsTheStripAndKeepsTheBackgroundAndColour) {
    WorkSurfaces surfaces;
    const QImage background = Filled(720, 480, qRgb(0, 160, 0));

    // Block type 3 is cut from slot 2, giving red 20×2+10=50.
    surfaces.UsePlimSet(SlottedStrip(300, 30), background, 255);

    EXPECT_TRUE(AllPixels(surfaces.picBlock(3), qRgb(50, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(190, 0, 0)));
    EXPECT_EQ(surfaces.picBG, background);
    EXPECT_EQ(surfaces.TextColor, 255);
}


}  // namespace
}  // namespace quandrelo::testing
