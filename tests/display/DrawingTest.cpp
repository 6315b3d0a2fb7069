// Surfaces, transparent drawing, the work surfaces and the built-in pictures.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

#include "look/DefaultPictures.h"
#include "display/WorkSurfaces.h"
#include "platform/Surface.h"
#include "platform/TransBlt.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// A background colour that no source used in this file contains, so any destination pixel that
// differs from it afterwards was written by the blit.
const QRgb kDestColour = qRgb(10, 20, 30);

// Format_RGB32 stores each pixel as 0xffRRGGBB, which is what qRgb produces, so pixel() results
// compare exactly with qRgb literals.
QImage Filled(int width, int height, QRgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture whose every pixel says where it came from.
QImage Numbered(int width, int height) {
    // Pixel (x, y) is qRgb(10x, 10y, 100). For example, (2, 1) reads (20, 10, 100), so the
    // destination pixel shows which source pixel landed on it. Blue 100 keeps every pixel away
    // from both kDestColour and the key colour.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 10, y * 10, 100));
    return image;
}

// The pixels of `image` equal to `colour`, as a bounding rectangle.
QRect AreaOf(const QImage& image, QRgb colour) {
    // Unites a 1x1 rectangle per match, so the result is a bounding box and not a count. It stays
    // a null, empty QRect when nothing matches, which callers test with isEmpty().
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) area |= QRect(x, y, 1, 1);
    return area;
}

bool AllPixels(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) return false;
    // For a null image the loops run zero times, so without this check a missing image would pass
    // as matching every colour.
    return !image.isNull();
}

// Each of the three source pixels differs from its neighbour by one step in one channel. Only the
// exact key (255, 0, 254) is skipped; (255, 0, 255) and (255, 1, 254) are copied.
TEST(TransBlt, KeyColourIsTransparentAndPureMagentaIsDrawn) {
    QImage source(3, 1, QImage::Format_RGB32);
    source.setPixel(0, 0, qRgb(255, 0, 254));
    source.setPixel(1, 0, qRgb(255, 0, 255));
    source.setPixel(2, 0, qRgb(255, 1, 254));
    QImage dest = Filled(3, 1, kDestColour);

    EXPECT_TRUE(TransBlt(dest, 0, 0, 3, 1, source));

    EXPECT_EQ(dest.pixel(0, 0), kDestColour);
    EXPECT_EQ(dest.pixel(1, 0), qRgb(255, 0, 255));
    EXPECT_EQ(dest.pixel(2, 0), qRgb(255, 1, 254));
    // Ties the literal used for pixel 0 to the library's constant, so a change to the key fails
    // here rather than silently skipping pixel 0.
    EXPECT_EQ(kTransparentKeyRgb, qRgb(255, 0, 254));
}

TEST(TransBlt, ClipsToBothImagesAndReadsTheSourceFromItsTopLeft) {
    struct Case {
        int x, y, w, h;
        QRect drawn;        // in the 6 x 5 destination
        QPoint firstPixel;  // the source pixel that lands at drawn.topLeft()
    };
    // Traced against the 6 x 5 destination. At (-2, -1) the 4x4 rectangle keeps x 0..1 and y 0..2,
    // giving QRect(0, 0, 2, 3). The pixel drawn at (0, 0) is source (2, 1), because the cut-off
    // part of the source is skipped. At (4, 3) the destination edge leaves 2x2. A 9x9 request is
    // cut to the 4x4 source. At x = 7 or x = -5 nothing overlaps.
    const std::vector<Case> cases{
        {1, 1, 4, 4, QRect(1, 1, 4, 4), QPoint(0, 0)},
        {-2, -1, 4, 4, QRect(0, 0, 2, 3), QPoint(2, 1)},
        {4, 3, 4, 4, QRect(4, 3, 2, 2), QPoint(0, 0)},
        {0, 0, 9, 9, QRect(0, 0, 4, 4), QPoint(0, 0)},  // no wider than the source
        {0, 0, 2, 3, QRect(0, 0, 2, 3), QPoint(0, 0)},
        {7, 0, 4, 4, QRect(), QPoint()},
        {-5, 0, 4, 4, QRect(), QPoint()},
    };
    const QImage source = Numbered(4, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y << " size " << c.w << "x" << c.h);
        QImage dest = Filled(6, 5, kDestColour);
        // A rectangle clipped away entirely still returns true; it just changes no pixel.
        EXPECT_TRUE(TransBlt(dest, c.x, c.y, c.w, c.h, source));
        // The bounding box of every changed pixel. This works because no Numbered pixel equals
        // kDestColour and none is the key colour.
        QRect changed;
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x)
                if (dest.pixel(x, y) != kDestColour) changed |= QRect(x, y, 1, 1);
        EXPECT_EQ(changed, c.drawn);
        // When nothing was drawn, firstPixel carries no meaning, so it is not checked.
        if (!c.drawn.isEmpty()) {
            EXPECT_EQ(dest.pixel(c.drawn.topLeft()), source.pixel(c.firstPixel));
        }
    }
}

TEST(TransBlt, RefusesImagesItCannotReadAndEmptyRectangles) {
    QImage dest = Filled(4, 4, kDestColour);
    const QImage source = Filled(4, 4, qRgb(1, 2, 3));
    // An RGB888 source is refused, as are a zero width and a negative height on the next two
    // lines. All three return false.
    EXPECT_FALSE(TransBlt(dest, 0, 0, 4, 4, source.convertToFormat(QImage::Format_RGB888)));
    EXPECT_FALSE(TransBlt(dest, 0, 0, 0, 4, source));
    EXPECT_FALSE(TransBlt(dest, 0, 0, 4, -1, source));
    // After all three refusals the destination is still untouched.
    EXPECT_EQ(dest.pixel(0, 0), kDestColour);
}

TEST(DefaultPictures, AreBuiltInAtTheirSizes) {
    // Every test that reads the built-in pictures first makes sure the shared test application
    // exists.
    testing::TestApplication();
    // 720x480 is also the area ScaleBackground reads, and 300x30 holds ten 30-pixel slots.
    EXPECT_EQ(DefaultBackground().size(), QSize(720, 480));
    EXPECT_EQ(DefaultBlockStrip().size(), QSize(300, 30));
}

TEST(DefaultPictures, StripHasNoKeyPixelsSoEverySpriteCoversItsCell) {
    testing::TestApplication();
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = DefaultBlockStrip();
    surfaces.CutBlockStrip();
    // Three special sprites plus block types 1..7 make ten sprites, one per slot of the strip.
    std::vector<const QImage*> sprites{&surfaces.picClear, &surfaces.picBomb, &surfaces.picSkull};
    for (int type = 1; type <= 7; ++type) sprites.push_back(&surfaces.picBlock(type));

    // The strip has no key pixel. Then each sprite is blitted over a cell filled with the key
    // colour, and any key pixel left behind means the sprite has a transparent pixel or is smaller
    // than 30x30.
    EXPECT_TRUE(AreaOf(DefaultBlockStrip(), kTransparentKeyRgb).isEmpty());
    for (const QImage* sprite : sprites) {
        QImage cell = Filled(30, 30, kTransparentKeyRgb);
        TransBlt(cell, 0, 0, 30, 30, *sprite);
        EXPECT_TRUE(AreaOf(cell, kTransparentKeyRgb).isEmpty());
    }
}

TEST(DefaultPictures, BlocksDifferFromEachOther) {
    testing::TestApplication();
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = DefaultBlockStrip();
    surfaces.CutBlockStrip();
    // Checks all 21 unordered pairs of the seven block sprites using QImage equality.
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) EXPECT_NE(surfaces.picBlock(a), surfaces.picBlock(b)) << a << " vs " << b;
}

// Each slot of the strip in its own colour: slot k is qRgb(20 * k + 10, 0, 0).
QImage SlottedStrip(int width, int height) {
    // The blue fill shows wherever a sprite would read outside the top-left 300x30. Slot k is red
    // 20k + 10: blocks 1..7 use slots 0..6 (10..130), and slots 7, 8 and 9 give 150, 170 and 190.
    // The min() limits keep setPixel inside narrower or shorter strips.
    QImage strip = Filled(width, height, qRgb(0, 0, 200));
    for (int slot = 0; slot < 10; ++slot)
        for (int y = 0; y < std::min(30, height); ++y)
            for (int x = slot * 30; x < std::min(slot * 30 + 30, width); ++x) strip.setPixel(x, y, qRgb(20 * slot + 10, 0, 0));
    return strip;
}

TEST(WorkSurfaces, CutBlockStripPutsEachSlotIntoItsSprite) {
    WorkSurfaces surfaces;
    surfaces.picThemeBlock = SlottedStrip(400, 40);  // larger than a strip: only its top-left counts
    // Type t reads slot t - 1. For example, type 7 reads slot 6, which is red 130, and none of the
    // blue area of the 400x40 strip reaches a sprite.
    surfaces.CutBlockStrip();

    for (int type = 1; type <= 7; ++type)
        EXPECT_TRUE(AllPixels(surfaces.picBlock(type), qRgb(20 * (type - 1) + 10, 0, 0))) << "type " << type;
    EXPECT_TRUE(AllPixels(surfaces.picClear, qRgb(150, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picBomb, qRgb(170, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(190, 0, 0)));
}

TEST(WorkSurfaces, SlotsBeyondASmallerStripReadBlack) {
    WorkSurfaces surfaces;
    // Pre-filling the skull shows that CutBlockStrip rewrites a sprite even when its slot lies
    // wholly outside the strip.
    surfaces.picSkull = Filled(30, 30, qRgb(9, 9, 9));
    // A 255x20 strip in RGB888, a format TransBlt refuses, yet the cutting still reads it.
    surfaces.picThemeBlock = SlottedStrip(255, 20).convertToFormat(QImage::Format_RGB888);
    surfaces.CutBlockStrip();

    // The bomb slot covers strip x 240..269, but the strip ends at x 254. So sprite x 0..14 is red
    // 170 and x 15 onward is black, and rows 20..29 lie below the 20-row strip and are black too.
    EXPECT_EQ(surfaces.picBomb.pixel(14, 10), qRgb(170, 0, 0));
    EXPECT_EQ(surfaces.picBomb.pixel(15, 10), qRgb(0, 0, 0));
    EXPECT_EQ(surfaces.picBomb.pixel(5, 20), qRgb(0, 0, 0));
    // The skull slot starts at x 270, past the 255-pixel width, so the whole sprite is black.
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(0, 0, 0)));
}

TEST(WorkSurfaces, ScaleBackgroundStretchesOnlyTheTopLeft720x480) {
    const QRgb inside = qRgb(0, 160, 0);
    // Red lies outside the top-left 720x480, so a single red-tinged pixel in the result would show
    // that scaling sampled past that area.
    QImage background = Filled(1000, 700, qRgb(255, 0, 0));
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 720; ++x) background.setPixel(x, y, inside);
    WorkSurfaces surfaces;
    surfaces.picBG = background;

    // An odd target size exercises the scaling without an exact 2:1 mapping.
    surfaces.ScaleBackground(365, 245);

    EXPECT_EQ(surfaces.picScaleBG.size(), QSize(365, 245));
    EXPECT_TRUE(AllPixels(surfaces.picScaleBG, inside));
}

TEST(WorkSurfaces, ScaleBackgroundReadsBlackPastASmallerPicture) {
    WorkSurfaces surfaces;
    // With a target width of 1265, output x = 100 maps near source x 57, inside the green 360
    // columns. Output x = 1000 maps near 569, past them, where the read is black.
    surfaces.picBG = Filled(360, 480, qRgb(0, 160, 0));  // the left half of the source rectangle

    surfaces.ScaleBackground(1265, 845);

    EXPECT_EQ(surfaces.picScaleBG.pixel(100, 400), qRgb(0, 160, 0));
    EXPECT_EQ(surfaces.picScaleBG.pixel(1000, 400), qRgb(0, 0, 0));
}

TEST(WorkSurfaces, UsePlimSetCutsTheStripAndKeepsTheBackgroundAndColour) {
    WorkSurfaces surfaces;
    const QImage background = Filled(720, 480, qRgb(0, 160, 0));

    // Block 3 reads slot 2, so it is red 50. The skull reads slot 9, which is red 190. The
    // background is kept as given and 255 becomes TextColor.
    surfaces.UsePlimSet(SlottedStrip(300, 30), background, 255);

    EXPECT_TRUE(AllPixels(surfaces.picBlock(3), qRgb(50, 0, 0)));
    EXPECT_TRUE(AllPixels(surfaces.picSkull, qRgb(190, 0, 0)));
    EXPECT_EQ(surfaces.picBG, background);
    EXPECT_EQ(surfaces.TextColor, 255);
}

}  // namespace
}  // namespace quandrelo
