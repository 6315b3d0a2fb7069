// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

#include "platform/TransBlt.h"

#include "support/ImageHelpers.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// Every destination starts in this colour, so any pixel that differs afterwards was drawn.
const QRgb kDestColour = qRgb(10, 20, 30);

// Only the exact key colour (255,0,254) is skipped; its neighbours one step away in blue or green,
// and pure magenta, are copied as they are.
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
    EXPECT_EQ(kTransparentKeyRgb, qRgb(255, 0, 254));
}

TEST(TransBlt, ClipsToBothImagesAndReadsTheSourceFromItsTopLeft) {
    // The source is 4x4 and the destination 6x5. In the second row, a 4x4 draw at (-2,-1) loses
    // two columns and one row to clipping, so a 2x3 block lands at (0,0) starting from source
    // pixel (2,1).
    struct Case {
        int x, y, w, h;
        QRect drawn;        // in the 6 x 5 destination
        QPoint firstPixel;  // the source pixel that lands at drawn.topLeft()
    };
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
        EXPECT_TRUE(TransBlt(dest, c.x, c.y, c.w, c.h, source));
        QRect changed;
        // The union of one-pixel rectangles gives the bounding box of every changed pixel.
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x)
                if (dest.pixel(x, y) != kDestColour) changed |= QRect(x, y, 1, 1);
        EXPECT_EQ(changed, c.drawn);
        if (!c.drawn.isEmpty()) {
            EXPECT_EQ(dest.pixel(c.drawn.topLeft()), source.pixel(c.firstPixel));
        }
    }
}

TEST(TransBlt, RefusesImagesItCannotReadAndEmptyRectangles) {
    QImage dest = Filled(4, 4, kDestColour);
    const QImage source = Filled(4, 4, qRgb(1, 2, 3));
    EXPECT_FALSE(TransBlt(dest, 0, 0, 4, 4, source.convertToFormat(QImage::Format_RGB888)));
    EXPECT_FALSE(TransBlt(dest, 0, 0, 0, 4, source));
    EXPECT_FALSE(TransBlt(dest, 0, 0, 4, -1, source));
    EXPECT_EQ(dest.pixel(0, 0), kDestColour);
}

}  // namespace
}  // namespace quandrelo::testing
