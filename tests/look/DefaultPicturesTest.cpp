// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <utility>
#include <vector>

#include "display/WorkSurfaces.h"
#include "look/DefaultPictures.h"
#include "platform/TransBlt.h"

#include "support/ImageHelpers.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// Both built-in pictures must come out at fixed sizes: the background is 720 by 480, and the block
// strip is 300 by 30, which later tests cut into ten 30-pixel cells.
TEST(DefaultPictures, AreBuiltInAtTheirSizes) {
    TestApplication();
    EXPECT_EQ(DefaultBackground().size(), QSize(720, 480));
    EXPECT_EQ(DefaultBlockStrip().size(), QSize(300, 30));
}

// The build decodes the built-in pictures into the program; they must show
// exactly what the shipped pictures decode to.
TEST(DefaultPictures, TheBuiltInPicturesAreTheShippedPicturesPixelForPixel) {
    testing::TestApplication();
    // Each shipped file on disk is paired with the built-in picture that must match it, so one
    // loop checks both.
    const std::pair<const char*, const QImage&> pictures[] = {
        {QUANDRELO_ASSETS_FOLDER "/default-background.jpg", DefaultBackground()},
        {QUANDRELO_ASSETS_FOLDER "/default-blocks.bmp", DefaultBlockStrip()},
    };
    for (const auto& [file, builtIn] : pictures) {
        SCOPED_TRACE(file);
        // Converting the decoded file to RGB32 means the comparison judges pixels only, whatever
        // format the decoder chose; the built-in picture must already be RGB32.
        const QImage shipped = QImage(QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32);
        // This is an assert because an unreadable file gives a null image, and comparing against
        // it would only report a confusing mismatch.
        ASSERT_FALSE(shipped.isNull());
        EXPECT_EQ(builtIn.format(), QImage::Format_RGB32);
        EXPECT_TRUE(builtIn == shipped);
    }
}

// A sprite covers its cell when the key-skipping blit leaves no key-coloured pixel behind, so the
// strip itself must hold no pixel of the transparency key.
TEST(DefaultPictures, StripHasNoKeyPixelsSoEverySpriteCoversItsCell) {
    TestApplication();
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = DefaultBlockStrip();
    // CutBlockStrip reads picThemeBlock, so the strip must be assigned before the cut.
    surfaces.CutBlockStrip();
    std::vector<const QImage*> sprites{&surfaces.picClear, &surfaces.picBomb, &surfaces.picSkull};
    // Block types run from 1 to 7; together with clear, bomb and skull that makes the ten sprites
    // of the 300-pixel strip.
    for (int type = 1; type <= 7; ++type) sprites.push_back(&surfaces.picBlock(type));

    EXPECT_TRUE(AreaOf(DefaultBlockStrip(), kTransparentKeyRgb).isEmpty());
    for (const QImage* sprite : sprites) {
        // Filling the cell with the key first means any pixel the blit skips still shows the key,
        // and AreaOf then finds it.
        QImage cell = Filled(30, 30, kTransparentKeyRgb);
        TransBlt(cell, 0, 0, 30, 30, *sprite);
        EXPECT_TRUE(AreaOf(cell, kTransparentKeyRgb).isEmpty());
    }
}

TEST(DefaultPictures, BlocksDifferFromEachOther) {
    TestApplication();
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = DefaultBlockStrip();
    surfaces.CutBlockStrip();
    // Starting b at a + 1 compares each of the 21 pairs once and never compares a block with
    // itself.
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) EXPECT_NE(surfaces.picBlock(a), surfaces.picBlock(b)) << a << " vs " << b;
}

}  // namespace
}  // namespace quandrelo::testing
