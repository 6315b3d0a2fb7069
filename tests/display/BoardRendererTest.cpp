// SPDX-License-Identifier: GPL-3.0-or-later
// The board surface and the board renderer drawing a game state.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <vector>

#include "display/BoardSurface.h"
#include "display/FramePacer.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "platform/TransBlt.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kGreen = qRgb(0, 255, 0);  // the set's text colour in these tests
// The skull, bomb and clear sprites get colours unlike each other and unlike every block colour,
// so each one can be found on the board by pixel value alone.
constexpr QRgb kSkull = qRgb(200, 200, 210);
constexpr QRgb kBomb = qRgb(60, 60, 90);
constexpr QRgb kClear = qRgb(250, 250, 250);

// Type 2 is (60, 40, 120) and type 7 is (210, 40, 120); blue 120 keeps them apart from the
// background, whose blue is 77.
QRgb BlockColour(int type) { return qRgb(30 * type, 40, 120); }
// The stretched background: every pixel tells its position, and never
// matches a text colour (its blue is 77).
QRgb TileColour(int x, int y) { return qRgb(x % 256, y % 256, 77); }

// A sprite with no key pixels, so every pixel of a cell it is drawn on shows its colour.
QImage Solid(QRgb colour) {
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Time moves only when a test adds to now or the pacer sleeps; each sleep records how long it
// waits and jumps now to its target, so pacing is measured without real waiting.
class ManualClock final : public FrameClock {
public:
    TimePoint Now() override { return now; }
    void SleepUntil(TimePoint when) override {
        sleeps.push_back(when - now);
        now = when;
    }
    TimePoint now{std::chrono::seconds(100)};
    std::vector<FrameClock::TimePoint::duration> sleeps;
};

class BoardRendererTest : public ::testing::Test {
protected:
    // The resize counter is connected before StartBoard, so the fixture's own SizeBoardWindow
    // counts as the first resize.
    BoardRendererTest() : view(state, surfaces, surface) {
        QObject::connect(&surface, &BoardSurface::OuterSizeChanged, [this] { ++resizes; });
        for (int type = 1; type <= 7; ++type) surfaces.picBlock(type) = Solid(BlockColour(type));
        surfaces.picSkull = Solid(kSkull);
        surfaces.picBomb = Solid(kBomb);
        surfaces.picClear = Solid(kClear);
        // The middle byte is green in both RGB and BGR order, so the set's text is drawn as
        // kGreen.
        surfaces.TextColor = 0x0000FF00;
        // The manual clock is set before any DrawBoard, so every redraw is paced by test time.
        view.SetFrameClock(clock);
        StartBoard(12, 8);
    }

    // An empty board of `columns` x `rows` in a running game, the surface sized for it.
    void StartBoard(int columns, int rows) {
        state.BoardWidth = static_cast<int16_t>(columns);
        state.BoardHeight = static_cast<int16_t>(rows);
        state.Board = BoardGrid(columns, rows);
        state.GameInProgress = true;
        state.OneBombs = 4;
        view.SizeBoardWindow();
        // The background is made at the surface's outer size after SizeBoardWindow, so it covers
        // the board exactly: 12 by 8 cells give 365 by 245.
        QImage tiles(surface.OuterSize(), QImage::Format_RGB32);
        for (int y = 0; y < tiles.height(); ++y)
            for (int x = 0; x < tiles.width(); ++x) tiles.setPixel(x, y, TileColour(x, y));
        surfaces.picScaleBG = tiles;
    }

    // The interior image DrawBoard draws into: the cells plus a one-pixel strip right of and below
    // them.
    const QImage& Kept() { return surface.KeptImage(); }

    // Gives the bounding box of every pixel exactly equal to colour inside within, clipped to the
    // kept image; it is empty when no pixel matches.
    QRect AreaOf(QRgb colour, const QRect& within) {
        QRect area;
        const QRect clipped = within.intersected(Kept().rect());
        for (int y = clipped.top(); y <= clipped.bottom(); ++y)
            for (int x = clipped.left(); x <= clipped.right(); ++x)
                if (Kept().pixel(x, y) == colour) area |= QRect(x, y, 1, 1);
        return area;
    }
    QRect AreaOf(QRgb colour) { return AreaOf(colour, Kept().rect()); }

    QApplication& application = testing::TestApplication();  // before any widget
    GameState state;
    WorkSurfaces surfaces;
    BoardSurface surface;
    ManualClock clock;
    int resizes = 0;
    QtBoardView view;
};

TEST_F(BoardRendererTest, SizeBoardWindowFitsTheSurfaceAndTellsTheWindow) {
    StartBoard(42, 28);
    // 42 columns of 30 pixels give 1260, plus 5 gives 1265; the interior is 1261, the cells plus
    // the one-pixel strip, leaving a 2-pixel border on each side.
    EXPECT_EQ(surface.OuterSize(), QSize(1265, 845));
    EXPECT_EQ(surface.size(), QSize(1265, 845));
    EXPECT_EQ(Kept().size(), QSize(1261, 841));
    EXPECT_EQ(resizes, 2);  // the fixture's 12 x 8 board, then this one

    surfaces.picBG = QImage(720, 480, QImage::Format_RGB32);
    view.ScaleBackground();
    // ScaleBackground stretches the 720 by 480 picture to the surface's outer size.
    EXPECT_EQ(surfaces.picScaleBG.size(), QSize(1265, 845));
}

TEST_F(BoardRendererTest, CellsShowTheirTileAndTheirBlockThenSkullsAfterTheGame) {
    state.Board.Set(3, 5, 2);
    state.Board.Set(5, 8, 7);
    view.DrawBoard();

    EXPECT_EQ(Kept().pixel(60, 120), BlockColour(2));  // cell (3, 5) at (60, 120)
    EXPECT_EQ(Kept().pixel(89, 149), BlockColour(2));
    // Cells count from 1: cell (5, 8) covers x 120 to 149 and y 210 to 239, so (139, 229) is its
    // last pixel but one each way.
    EXPECT_EQ(Kept().pixel(139, 229), BlockColour(7));
    EXPECT_EQ(Kept().pixel(95, 130), TileColour(95, 130));  // empty cell (4, 5)
    EXPECT_EQ(Kept().pixel(360, 100), qRgb(0, 0, 0));       // the strip right of the last column
    EXPECT_EQ(Kept().pixel(100, 240), qRgb(0, 0, 0));       // and below the last row
    // With no sprites drawn on top, the screen shows exactly the kept image.
    EXPECT_EQ(surface.ScreenImage(), Kept());

    state.GameInProgress = false;
    view.DrawBoard();
    // Below "GAME OVER!" and the dark rim of its letters.
    EXPECT_EQ(Kept().pixel(62, 147), kSkull);
    // After the game every block is drawn as a skull, whatever its type, while empty cells keep
    // their tile.
    EXPECT_EQ(Kept().pixel(139, 229), kSkull);
    EXPECT_EQ(Kept().pixel(95, 147), TileColour(95, 147));
}

TEST_F(BoardRendererTest, WhereTheBackgroundDoesNotReachTheBoardIsBlack) {
    view.DrawBoard();
    // Cropping the stretched background to 100 by 100 leaves the rest of the board with no
    // background to draw.
    surfaces.picScaleBG = surfaces.picScaleBG.copy(0, 0, 100, 100);
    view.DrawBoard();

    EXPECT_EQ(Kept().pixel(99, 99), TileColour(99, 99));
    EXPECT_EQ(Kept().pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_EQ(Kept().pixel(200, 200), qRgb(0, 0, 0));
}

TEST_F(BoardRendererTest, SpritesKeepTheirTransparentPixelsOnTheBoard) {
    QImage sprite = Solid(BlockColour(1));
    // Cell (1, 8) starts at (0, 210), so sprite pixel (10, 10) lands on board pixel (10, 220) and
    // its neighbour (11, 220) keeps the block colour.
    sprite.setPixel(10, 10, kTransparentKeyRgb);
    surfaces.picBlock(1) = sprite;
    state.Board.Set(1, 8, 1);
    view.DrawBoard();

    EXPECT_EQ(Kept().pixel(10, 220), TileColour(10, 220));
    EXPECT_EQ(Kept().pixel(11, 220), BlockColour(1));
}

// The score line ends 2 pixels short of the last column's right edge at every size.
TEST_F(BoardRendererTest, ScoreLineIsRightAlignedInTheSetsColourAtEverySize) {
    for (const auto& [columns, rows] : std::vector<std::pair<int, int>>{{12, 8}, {18, 12}, {42, 28}}) {
        SCOPED_TRACE(columns);
        StartBoard(columns, rows);
        // A negative score fills the sign place, so the line is at its widest.
        state.Score = -200;
        view.DrawBoard();

        // In interior pixels the last column ends at columns * 30; the search starts halfway
        // across and covers the top 40 rows.
        const int lastColumnEdge = columns * 30;
        const QRect score = AreaOf(kGreen, QRect(lastColumnEdge / 2, 0, lastColumnEdge, 40));
        ASSERT_FALSE(score.isEmpty());
        EXPECT_LE(score.right(), lastColumnEdge - 3);
        EXPECT_GE(score.right(), lastColumnEdge - 8);
        EXPECT_GE(score.top(), 10);
        EXPECT_LE(score.bottom(), 10 + 30);
    }
}

TEST_F(BoardRendererTest, StreakLineShowsFromTwentyInYellow) {
    // 19 and 20 straddle the threshold at which the streak line appears.
    for (const auto& [streak, shown] : std::vector<std::pair<int16_t, bool>>{{0, false}, {19, false}, {20, true}}) {
        SCOPED_TRACE(streak);
        state.Click.Streak = streak;
        view.DrawBoard();
        const QRect yellow = AreaOf(kYellow);
        EXPECT_EQ(!yellow.isEmpty(), shown);
        if (shown) {
            EXPECT_GE(yellow.top(), 35);
            // The streak text sits below y 35, under the score line, in the right half, and ends
            // at least 3 pixels short of the last column's edge.
            EXPECT_LE(yellow.right(), 12 * 30 - 3);
            EXPECT_GT(yellow.left(), 12 * 30 / 2);
        }
    }
}

TEST_F(BoardRendererTest, GameOverIsCentredInRedOnlyAfterTheGame) {
    view.DrawBoard();
    EXPECT_TRUE(AreaOf(kRed).isEmpty());

    state.GameInProgress = false;
    view.DrawBoard();
    const QRect red = AreaOf(kRed);
    ASSERT_FALSE(red.isEmpty());
    // Centred on the outer size 365 x 245, so its middle is at interior (182.5, 122.5) give or take.
    EXPECT_NEAR(red.center().x(), 182, 6);
    EXPECT_NEAR(red.center().y(), 122, 8);
    EXPECT_GT(red.width(), 100);
}

TEST_F(BoardRendererTest, OneBombIconAndCountSitTopLeft) {
    state.OneBombs = 0;
    view.DrawBoard();

    // The bomb sprite covers (15, 10) to (44, 39), so it is drawn with its top-left corner at (15,
    // 10).
    EXPECT_EQ(Kept().pixel(15, 10), kBomb);
    EXPECT_EQ(Kept().pixel(44, 39), kBomb);
    const QRect count = AreaOf(kGreen, QRect(45, 0, 60, 45));
    ASSERT_FALSE(count.isEmpty());
    EXPECT_GE(count.left(), 50 + 4);  // the leading blank of " 0 "
    // The count ends within 30 pixels right of x 50.
    EXPECT_LE(count.right(), 50 + 30);
}

// White text over white blocks still reads: each text keeps its place and
// colour, and a dark rim hugs its letters.
TEST_F(BoardRendererTest, TextsCarryADarkRimSoTheyReadOverLightBlocks) {
    // With white text over a white board, the text can be told apart only by its rim; each region
    // is checked for white inside its inset and for more than 20 pixels with grey below 90.
    surfaces.TextColor = 0x00FFFFFF;
    surfaces.picScaleBG.fill(qRgb(255, 255, 255));
    state.Score = 888;
    state.OneBombs = 7;
    view.DrawBoard();
    for (const QRect& text : {QRect(12 * 30 / 2, 0, 12 * 30 / 2, 40), QRect(50, 0, 40, 40)}) {
        const QRect white = AreaOf(qRgb(255, 255, 255), text.adjusted(2, 8, -2, -4));
        int dark = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x) dark += qGray(Kept().pixel(x, y)) < 90;
        EXPECT_FALSE(white.isEmpty()) << "the text's own colour";
        EXPECT_GT(dark, 20) << "a rim around the text at " << text.x();
    }
}

TEST(NumberPrintForm, HasASignPlaceAndATrailingBlank) {
    // A non-negative number gets a blank in the sign place; every number gets a trailing blank.
    EXPECT_EQ(NumberPrintForm(0), QStringLiteral(" 0 "));
    EXPECT_EQ(NumberPrintForm(4), QStringLiteral(" 4 "));
    EXPECT_EQ(NumberPrintForm(-3), QStringLiteral("-3 "));
}

TEST_F(BoardRendererTest, SpritesShowOnScreenUntilTheNextRedraw) {
    // The surface is shown so that grab returns what the widget paints.
    surface.show();
    view.DrawBoard();
    // Cell (2, 1) covers x 30 to 59 and cell (3, 1) covers x 60 to 89, so (35, 5) and (65, 5) fall
    // inside them.
    view.DrawSpriteOnCell(Sprite::Clear, 2, 1);
    view.DrawSpriteOnCell(Sprite::Skull, 3, 1);

    EXPECT_EQ(surface.ScreenImage().pixel(35, 5), kClear);
    EXPECT_EQ(surface.ScreenImage().pixel(65, 5), kSkull);
    // The sprite goes only to the screen image; the kept image keeps its tile, which the next
    // DrawBoard puts back.
    EXPECT_EQ(Kept().pixel(35, 5), TileColour(35, 5));
    // On the widget the interior starts inside the 2-pixel border.
    EXPECT_EQ(surface.grab().toImage().pixel(35 + 2, 5 + 2), kClear);

    view.DrawBoard();
    EXPECT_EQ(surface.ScreenImage().pixel(35, 5), TileColour(35, 5));
}

// A turn must run to its end before the next event: a click queued while the
// sprites of the last click are on show must wait, or two turns would overlap
// (two clicks could each spend the last one-bomb).
TEST_F(BoardRendererTest, ShowingSpritesAndRedrawsRunsNoOtherEvent) {
    surface.show();
    bool queuedEventRan = false;
    // A queued call runs only when the event loop processes events, so it shows whether either
    // call below did.
    QMetaObject::invokeMethod(&surface, [&] { queuedEventRan = true; }, Qt::QueuedConnection);

    view.DrawSpriteOnCell(Sprite::Clear, 2, 1);
    view.DrawBoard();

    EXPECT_FALSE(queuedEventRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(queuedEventRan);
}

TEST_F(BoardRendererTest, RedrawsComeAtLeastOneFrameApart) {
    // The second back-to-back draw must sleep a full frame interval; the third comes 40 ms later
    // and does not sleep, which holds only while kFrameInterval is at most 40 ms.
    view.DrawBoard();
    view.DrawBoard();
    clock.now += std::chrono::milliseconds(40);
    view.DrawBoard();

    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], FramePacer::kFrameInterval);
}

TEST(BoardSurface, ReportsReleasesInInteriorPixelsAndTypedCharacters) {
    testing::TestApplication();
    BoardSurface surface;
    // Outer size 365 by 245 with a 2-pixel border, so widget point (2, 2) reports interior (0, 0)
    // and (47, 33) reports (45, 31).
    surface.SetOuterSize(365, 245);
    QSignalSpy releases(&surface, &BoardSurface::ButtonReleased);
    QSignalSpy typed(&surface, &BoardSurface::CharacterTyped);

    QTest::mouseRelease(&surface, Qt::RightButton, {}, QPoint(2, 2));
    QTest::mouseRelease(&surface, Qt::LeftButton, {}, QPoint(47, 33));
    QTest::keyClick(&surface, Qt::Key_G);
    QTest::keyClick(&surface, Qt::Key_Return);
    QTest::keyClick(&surface, Qt::Key_Backspace);
    // Shift alone types no character, so only three characters are reported.
    QTest::keyClick(&surface, Qt::Key_Shift);

    ASSERT_EQ(releases.size(), 2);
    EXPECT_EQ(releases[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(releases[0][1].toPointF(), QPointF(0, 0));
    EXPECT_EQ(releases[1][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(releases[1][1].toPointF(), QPointF(45, 31));
    ASSERT_EQ(typed.size(), 3);
    EXPECT_EQ(typed[0][0].toChar(), QChar('g'));
    EXPECT_EQ(typed[1][0].toChar(), QChar('\r'));
    EXPECT_EQ(typed[2][0].toChar(), QChar('\b'));
    EXPECT_EQ(surface.focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace quandrelo
