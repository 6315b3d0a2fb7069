// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include "display/BoardGeometry.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "platform/WindowPlacement.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// Two screens side by side, as the offscreen platform reads them from a file
// named before main, so before the test program's one QApplication starts.
const QRect kLeftScreen(0, 0, 1280, 1024);
// The right screen begins at x 1280, where the left one ends, and is smaller at 1024×768, so a
// frame that fits on the left can still spill off the right.
const QRect kRightScreen(1280, 0, 1024, 768);

// The static file outlives every test, so its name stays valid for the platform to read whenever
// the QApplication starts. Its JSON repeats kLeftScreen and kRightScreen in that order, which
// makes the right screen index 1.
QTemporaryFile& ScreensFile() {
    static QTemporaryFile file;
    if (file.open()) {
        file.write(R"({"screens": [
            {"name": "left", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBpp": 32},
            {"name": "right", "x": 1280, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBpp": 32}
        ]})");
        // Flushing puts the JSON on disk before the offscreen platform opens the file by name. The
        // file stays open and is removed when the static is destroyed at exit.
        file.flush();
    }
    return file;
}
// A namespace-scope constant is initialised before main, so the variable is set before any
// QApplication reads it. The result of qputenv is kept so a test can assert it succeeded.
const bool kScreensNamed = qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ScreensFile().fileName().toLocal8Bit());

// One PlaceInside case. The name labels the generated test, frame is the window frame, and
// expected is the top-left corner it should end at.
struct Placing {
    const char* name;
    QRect frame;
    QPoint expected;
};

// Printing only the name keeps failure messages readable instead of showing a byte dump of the
// struct.
void PrintTo(const Placing& placing, std::ostream* out) { *out << placing.name; }

class PlaceInsideTest : public ::testing::TestWithParam<Placing> {};

TEST_P(PlaceInsideTest, movesTheFrameInAsLittleAsItTakes) {
    EXPECT_EQ(PlaceInside(GetParam().frame, kRightScreen), GetParam().expected);
}

// Worked cases against the right screen, whose right edge is 1280+1024=2304: a 400-wide frame at x
// 2100 comes back to 2304−400=1904. A 300-tall frame at y 600 rises to 768−300=468. A frame that
// is too wide or too tall sits at the screen's left edge (1280) or top edge (0).
INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceInsideTest,
    ::testing::Values(Placing{"insideStays", {1300, 20, 400, 300}, {1300, 20}},
                      Placing{"pastTheRightEdgeComesBack", {2100, 20, 400, 300}, {1904, 20}},
                      Placing{"pastTheBottomComesUp", {1300, 600, 400, 300}, {1300, 468}},
                      Placing{"leftOfTheScreenComesOnto", {1000, -40, 400, 300}, {1280, 0}},
                      Placing{"widerThanTheScreenStartsAtItsLeftEdge", {1500, 100, 1281, 300}, {1280, 100}},
                      Placing{"tallerThanTheScreenStartsAtItsTop", {1300, 200, 400, 900}, {1300, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The main window alone, its board sized as a new game of each size sizes it.
class WindowPlaceTest : public ::testing::Test {
protected:
    // The window is shown and exposed before any test runs, so its frame geometry includes the
    // real decorations.
    WindowPlaceTest() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Resizes the board surface to the pixel size the geometry helpers give for columns by rows.
    // The tests then watch how the window moves in response.
    void SizeBoard(int columns, int rows) {
        window.Board().SetOuterSize(BoardSurfaceWidth(columns), BoardSurfaceHeight(rows));
    }
    // QRect::contains with a rectangle is true only when the frame lies wholly within the screen.
    static bool Inside(const QRect& frame, const QRect& screen) { return screen.contains(frame); }

    // Members are initialised in declaration order, and that order is what puts the application
    // first.
    QApplication& application = testing::TestApplication();  // before any widget
    GameState state;
    Options options;
    MainWindow window{state, options};
};

TEST_F(WindowPlaceTest, theScreensAreThoseTheTestNamed) {
    ASSERT_TRUE(kScreensNamed);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(QGuiApplication::screens()[1]->availableGeometry(), kRightScreen);
}

TEST_F(WindowPlaceTest, aWindowThatGrowsStaysWhollyOnItsScreenAndComesBackWhereItWas) {
    SizeBoard(18, 12);
    // QRect::right() is x+width−1, here 2303, so the frame's right edge ends 10 px inside the
    // right screen. Growing the board must then pull the window left.
    window.move(kRightScreen.right() - window.frameGeometry().width() - 10, 300);

    SizeBoard(24, 16);
    EXPECT_TRUE(Inside(window.frameGeometry(), kRightScreen)) << window.frameGeometry().x();
    SizeBoard(18, 12);
    EXPECT_TRUE(Inside(window.frameGeometry(), kRightScreen));

    // With room all round the window grows about its middle, and a size and
    // back again leaves it where it was.
    window.move(1500, 150);
    const QPoint middle = window.frameGeometry().center();
    SizeBoard(24, 16);
    // A tolerance of 2 allows for rounding when the growth in width or height is odd and cannot be
    // split evenly about the middle.
    EXPECT_LE((window.frameGeometry().center() - middle).manhattanLength(), 2);
    SizeBoard(18, 12);
    // Shrinking back must restore the exact position, not merely a nearby one.
    EXPECT_EQ(window.pos(), QPoint(1500, 150));
}

TEST_F(WindowPlaceTest, theLargestBoardOnAScreenTooNarrowForItStartsAtTheLeftEdge) {
    SizeBoard(18, 12);
    window.move(300, 100);
    // A 42×28 board makes the frame wider than the 1280 px left screen, so the frame cannot fit
    // and is pinned to x 0, while it must still fit vertically.
    SizeBoard(42, 28);
    ASSERT_GT(window.frameGeometry().width(), kLeftScreen.width());
    EXPECT_EQ(window.frameGeometry().left(), kLeftScreen.left());
    EXPECT_GE(window.frameGeometry().top(), kLeftScreen.top());
    EXPECT_LE(window.frameGeometry().bottom(), kLeftScreen.bottom());
}

TEST_F(WindowPlaceTest, aRememberedPlaceOffEveryScreenComesBackOntoOne) {
    SizeBoard(18, 12);
    // The three places are beyond every screen, left of the left screen, and on the right screen
    // but far enough right and down that the frame would spill past its edges.
    for (const QPoint remembered : {QPoint(5000, 5000), QPoint(-900, 40), QPoint(2250, 700)}) {
        MoveOntoScreen(window, remembered);
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(Inside(frame, kLeftScreen) || Inside(frame, kRightScreen))
            << remembered.x() << "," << remembered.y() << " went to " << frame.x() << "," << frame.y();
    }
    // A place on a screen, the window wholly on it, is kept as it is.
    MoveOntoScreen(window, QPoint(1400, 100));
    // At 1400,100 the whole frame already lies on the right screen, so it is not moved.
    EXPECT_EQ(window.pos(), QPoint(1400, 100));
}

}  // namespace
}  // namespace quandrelo
