#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

#include "display/WorkSurfaces.h"
#include "look/DefaultPictures.h"
#include "platform/TransBlt.h"

#include "support/ImageHelpers.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

TEST(DefaultPictures, AreBuiltInAtTheirSizes) {
    TestApplication();
    EXPECT_EQ(DefaultBackground().size(), QSize(720, 480));
    EXPECT_EQ(DefaultBlockStrip().size(), QSize(300, 30));
}

// The build decodes the background into the program; it must show exactly
// what the shipped picture decodes to.
TEST(DefaultPictures, TheBuiltInBackgroundIsTheShippedPicturePixelForPixel) {
    testing::TestApplication();
    const QImage shipped =
        QImage(QStringLiteral(QUANDRELO_ASSETS_FOLDER "/default-background.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shipped.isNull());
    EXPECT_EQ(DefaultBackground().format(), QImage::Format_RGB32);
    EXPECT_TRUE(DefaultBackground() == shipped);
}

TEST(DefaultPictures, StripHasNoKeyPixelsSoEverySpriteCoversItsCell) {
    TestApplication();
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = DefaultBlockStrip();
    surfaces.CutBlockStrip();
    std::vector<const QImage*> sprites{&surfaces.picClear, &surfaces.picBomb, &surfaces.picSkull};
    for (int type = 1; type <= 7; ++type) sprites.push_back(&surfaces.picBlock(type));

    EXPECT_TRUE(AreaOf(DefaultBlockStrip(), kTransparentKeyRgb).isEmpty());
    for (const QImage* sprite : sprites) {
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
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) EXPECT_NE(surfaces.picBlock(a), surfaces.picBlock(b)) << a << " vs " << b;
}

}  // namespace
}  // namespace quandrelo::testing
