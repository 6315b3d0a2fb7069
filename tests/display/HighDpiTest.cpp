// SPDX-License-Identifier: GPL-3.0-or-later
// The board on a screen of two device pixels per layout pixel.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <utility>

#include "display/BoardGeometry.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// Before main, so before the test program's one QApplication reads it.
const bool kScaled = qputenv("QT_SCALE_FACTOR", "2");

constexpr QRgb kTile = qRgb(10, 20, 90);
constexpr QRgb kText = qRgb(0, 255, 0);

// One-pixel checks of two colours: any blending between neighbours shows.
QImage Checked(QRgb first, QRgb second) {
    QImage sprite(30, 30, QImage::Format_RGB32);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) sprite.setPixel(x, y, (x + y) % 2 ? first : second);
    return sprite;
}

QRgb BlockColour(int type) { return qRgb(40 * type, 200 - 20 * type, 30); }

void ShowAndWait(QWidget& widget) {
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
}

TEST(HighDpiTest, TheScreenReallyHasTwoDevicePixelsPerLayoutPixel) {
    ASSERT_TRUE(kScaled);
    testing::TestApplication();
    QWidget probe;
    EXPECT_EQ(probe.devicePixelRatioF(), 2.0);
}

TEST(HighDpiTest, AClickLandsOnTheCellUnderItsScaledPosition) {
    testing::TestApplication();
    GameState state;
    state.BoardWidth = 12;
    state.BoardHeight = 8;
    Options options;
    MainWindow window(state, options);
    window.Board().SetOuterSize(BoardSurfaceWidth(12), BoardSurfaceHeight(8));
    ShowAndWait(window);
    QSignalSpy released(&window, &MainWindow::CellReleased);

    // Interior pixels (layout units) and the cell under each; the click goes
    // in through the window, which the platform meets in device pixels.
    const std::pair<QPoint, std::pair<int, int>> clicks[] = {
        {{0, 0}, {1, 1}},     {{29, 29}, {1, 1}},   {{30, 29}, {2, 1}},
        {{29, 30}, {1, 2}},   {{345, 225}, {12, 8}}, {{359, 239}, {12, 8}},
    };
    for (const auto& [interior, cell] : clicks) {
        const QPoint inWindow =
            window.Board().mapTo(&window, interior + QPoint(BoardSurface::kBorder, BoardSurface::kBorder));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, inWindow);
        ASSERT_EQ(released.count(), 1) << interior.x() << "," << interior.y();
        EXPECT_EQ(released.takeFirst(), (QList<QVariant>{cell.first, cell.second}))
            << interior.x() << "," << interior.y();
    }
}

class HighDpiBoardTest : public ::testing::Test {
protected:
    HighDpiBoardTest() : view(state, surfaces, surface) {
        for (int type = 1; type <= 7; ++type) surfaces.picBlock(type) = Checked(BlockColour(type), qRgb(255, 255, 255));
        surfaces.picBomb = Checked(qRgb(60, 60, 60), qRgb(0, 0, 0));
        surfaces.TextColor = 0x0000FF00;
        state.BoardWidth = 12;
        state.BoardHeight = 8;
        state.Board = BoardGrid(12, 8);
        state.GameInProgress = true;
        state.Score = 888;
        for (int column = 1; column <= 12; ++column)
            for (int row = 4; row <= 8; ++row) state.Board.Set(column, row, static_cast<uint8_t>(1 + column % 4));
        view.SizeBoardWindow();
        surfaces.picScaleBG = QImage(surface.OuterSize(), QImage::Format_RGB32);
        surfaces.picScaleBG.fill(kTile);
    }

    QImage Grab() {
        const QPixmap grab = surface.grab();
        EXPECT_EQ(grab.devicePixelRatio(), 2.0);
        return grab.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QApplication& application = testing::TestApplication();  // before any widget
    GameState state;
    WorkSurfaces surfaces;
    BoardSurface surface;
    QtBoardView view;
};

TEST_F(HighDpiBoardTest, TheGrabHasEveryDevicePixelAndTheSpritesEnlargedWholeWithoutBlending) {
    ShowAndWait(surface);
    view.DrawBoard();
    const QImage grab = Grab();
    ASSERT_EQ(grab.size(), 2 * surface.OuterSize());

    const int border = 2 * BoardSurface::kBorder;
    for (const auto& [column, row] : {std::pair{1, 4}, {7, 6}, {12, 8}}) {
        const QImage& sprite = surfaces.picBlock(1 + column % 4);
        const int left = (column - 1) * kCellPixels;
        const int top = (row - 1) * kCellPixels;
        for (int y = 0; y < 2 * kCellPixels; ++y)
            for (int x = 0; x < 2 * kCellPixels; ++x)
                ASSERT_EQ(grab.pixel(border + 2 * left + x, border + 2 * top + y), sprite.pixel(x / 2, y / 2))
                    << "cell " << column << "," << row << " device pixel " << x << "," << y;
    }
}

TEST_F(HighDpiBoardTest, TextsAreDrawnAtDeviceResolutionAndNotAlsoEnlargedFromTheImage) {
    ShowAndWait(surface);
    view.DrawBoard();
    const QImage grab = Grab();

    // The score sits in the top-right corner of the first rows of cells.
    const QRect scoreArea(2 * (surface.OuterSize().width() - 150), 0, 300, 2 * 40);
    int textPixels = 0;
    int splitBlocks = 0;  // 2 x 2 device blocks that are not one enlarged pixel
    for (int y = scoreArea.top(); y < scoreArea.bottom(); y += 2)
        for (int x = scoreArea.left(); x < scoreArea.right(); x += 2) {
            const QRgb topLeft = grab.pixel(x, y);
            if (topLeft == kText) ++textPixels;
            if (grab.pixel(x + 1, y) != topLeft || grab.pixel(x, y + 1) != topLeft || grab.pixel(x + 1, y + 1) != topLeft)
                ++splitBlocks;
        }
    EXPECT_GT(textPixels, 20) << "no score drawn";
    EXPECT_GT(splitBlocks, 20) << "the score was drawn at layout resolution and enlarged";

    // The kept image holds the cells alone: a second, enlarged copy of the
    // text under the sharp one would blur its edges.
    const QImage& kept = surface.KeptImage();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < kept.width(); ++x) {
            const QRgb pixel = kept.pixel(x, y);
            ASSERT_FALSE(qGreen(pixel) > 128 && qRed(pixel) < 100) << "text colour in the kept image at " << x << "," << y;
        }
}

// The surface paints over nothing (it is opaque): whatever a paint leaves
// out keeps the pixels of the last one, so an outline that moved on would
// leave lines behind. Painted over a key colour, with and then without a
// group outline along the board's left and top edges, no device pixel may
// keep the key colour or the outline's.
TEST_F(HighDpiBoardTest, EveryPaintCoversEveryDevicePixelSoNoOutlineIsLeftBehind) {
    ShowAndWait(surface);
    view.DrawBoard();
    QImage screen(2 * surface.OuterSize(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(2);
    screen.fill(qRgb(255, 0, 255));
    GroupPreview corner;
    corner.Cells = {{1, 1}, {2, 1}, {1, 2}};
    corner.Points = 6;
    view.ShowGroupPreview(corner, 1, 1);
    surface.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);
    view.HideGroupPreview();
    surface.render(&screen, QPoint(), QRegion(), QWidget::DrawChildren);

    int keyColour = 0, outline = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            keyColour += pixel == qRgb(255, 0, 255);
            outline += qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 120 && qBlue(pixel) < 200;
        }
    EXPECT_EQ(keyColour, 0);
    EXPECT_EQ(outline, 0);
}

}  // namespace
}  // namespace quandrelo
