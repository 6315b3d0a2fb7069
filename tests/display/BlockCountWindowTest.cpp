// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "display/BlockCountWindow.h"
#include "display/BoardSurface.h"
#include "display/QtBoardView.h"
#include "display/QtCommandWindows.h"
#include "display/WorkSurfaces.h"
#include "look/DialogLook.h"
#include "platform/TransBlt.h"
#include "support/ModalDriver.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// A sprite of one colour with its top-left quarter in the key colour.
QImage KeyedSprite(QRgb colour) {
    QImage sprite(30, 30, QImage::Format_RGB32);
    sprite.fill(colour);
    // Only x and y below 15 get the key, so sprite pixel (5, 5) is keyed while (20, 20) keeps the
    // type's colour; the window test checks both.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) sprite.setPixel(x, y, kTransparentKeyRgb);
    return sprite;
}

// Type t gets red 30 * t and blue 255 - 30 * t, so no two of the seven types share a colour: type
// 1 is (30, 200, 225) and type 7 is (210, 200, 45).
QRgb TypeColour(int type) { return qRgb(30 * type, 200, 255 - 30 * type); }

// Fills the seven block sprites in WorkSurfaces before each test; Sprites hands out pointers into
// those same surfaces, so a window reads exactly the images set here.
struct BlockCountWindowTest : ::testing::Test {
    BlockCountWindowTest() {
        for (int type = 1; type <= 7; ++type) surfaces.picBlock(type) = KeyedSprite(TypeColour(type));
    }
    std::array<const QImage*, 7> Sprites() const {
        std::array<const QImage*, 7> sprites{};
        // The array counts from zero while picBlock counts types from 1, so type 1 lands in slot
        // 0; the pointers hold only while the fixture's surfaces live.
        for (int type = 1; type <= 7; ++type) sprites[static_cast<size_t>(type - 1)] = &surfaces.picBlock(type);
        return sprites;
    }

    // Members are built in declaration order, so the application exists before surfaces and before
    // any widget of a derived fixture.
    QApplication& application = testing::TestApplication();  // before any widget
    WorkSurfaces surfaces;
};

TEST_F(BlockCountWindowTest, showsEachTypesSpriteOnBlackBesideItsCount) {
    // The counts mix zeros, one and a three-digit number, so each must print as a plain number.
    BlockCountWindow window(Sprites(), BlockCounts{12, 0, 7, 130, 0, 0, 1});
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Block Counter (Cost: 100 points)"));
    const char* const counts[] = {"12", "0", "7", "130", "0", "0", "1"};
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        const auto* box = window.findChild<QLabel*>(QStringLiteral("picBlock%1").arg(type));
        const auto* count = window.findChild<QLabel*>(QStringLiteral("lblCount%1").arg(type));
        ASSERT_TRUE(box && count);
        EXPECT_EQ(box->size(), QSize(31, 31));
        // The first box is 16 pixels down and each next type 40 further: type 4's box top is at 16
        // + 3 * 40 = 136.
        EXPECT_EQ(box->y() - 16, (type - 1) * 40);  // one column, rows 600 twips apart
        EXPECT_LT(box->geometry().right(), BlockCountWindow::kWidth / 2);
        const QImage shown = box->pixmap().toImage();
        EXPECT_EQ(shown.pixel(5, 5), qRgb(0, 0, 0));  // the key colour shows the box's black
        EXPECT_EQ(shown.pixel(20, 20), TypeColour(type));
        // Pixel (30, 30) lies past the 30-pixel sprite but inside the 31-pixel box, so only the
        // box's black can show there.
        EXPECT_EQ(shown.pixel(30, 30), qRgb(0, 0, 0));
        EXPECT_EQ(count->text(), QString::fromLatin1(counts[type - 1]));
        EXPECT_EQ(count->palette().color(QPalette::WindowText), FromBgr(kWhite));
        EXPECT_GT(count->x(), box->geometry().right());
        EXPECT_EQ(count->geometry().center().y(), box->geometry().center().y());
    }
    // The label is looked up by its object name, so renaming it in the window breaks this lookup.
    const auto* cheater = window.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(cheater, nullptr);
    EXPECT_EQ(cheater->text(), QStringLiteral("(CHEATER!)"));
    EXPECT_EQ(cheater->palette().color(QPalette::WindowText), FromBgr(kDarkRed));
    // It sits in the right half of the window and within its bottom 30 pixels.
    EXPECT_GT(cheater->x(), BlockCountWindow::kWidth / 2);
    EXPECT_GT(cheater->y(), BlockCountWindow::kHeight - 30);
}

// Adds an empty 12 by 8 board in a running game, sized and drawn once, so the board's kept image
// holds a whole board before each test.
struct CommandWindowsTest : BlockCountWindowTest {
    CommandWindowsTest() {
        state.BoardWidth = 12;
        state.BoardHeight = 8;
        state.Board = BoardGrid(12, 8);
        state.GameInProgress = true;
        surfaces.TextColor = 0x0000FFFF;  // yellow
        view.SizeBoardWindow();
        view.DrawBoard();
    }
    GameState state;
    BoardSurface board;
    // The view and the command windows take references to state, surfaces, board and owner, which
    // are declared earlier and so built first.
    QtBoardView view{state, surfaces, board};
    QWidget owner;
    QtCommandWindows windows{view, board, surfaces, &owner};
};

TEST_F(CommandWindowsTest, theNoticeIsPrintedFromTheLeftAtTwoHundredOverTheBoardAndShownAtOnce) {
    // copy() takes a deep copy, so drawing the notice into the kept image leaves this snapshot as
    // it was.
    const QImage before = board.KeptImage().copy();
    windows.PrintNotice(CommandNotice::Regenerating);
    const QImage after = board.ScreenImage();
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    // The notice's top lies from 200 to 214, it starts within the first 5 pixels and spans more
    // than 200.
    EXPECT_GE(changed.top(), 200);
    EXPECT_LT(changed.top(), 215);
    EXPECT_LT(changed.left(), 5);
    EXPECT_GT(changed.width(), 200);
}

TEST_F(CommandWindowsTest, theBlockCounterOpensModallyAndReturnsWhenClosed) {
    QString shownCount;
    // The callback runs once the dialog named frmBlockCount is shown, reads the third type's
    // count, then closes it so ShowBlockCounts can return.
    testing::WhenModalOpens(owner, QStringLiteral("frmBlockCount"), [&](QDialog& dialog) {
        shownCount = dialog.findChild<QLabel*>(QStringLiteral("lblCount3"))->text();
        dialog.close();
    });
    windows.ShowBlockCounts(BlockCounts{1, 2, 33, 4, 5, 6, 7});
    EXPECT_EQ(shownCount, QStringLiteral("33"));
    // Once ShowBlockCounts returns, no modal window is left open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CommandWindowsTest, pendingEventsRunInsideThePump) {
    bool ran = false;
    // A zero-delay timer runs only when queued events are processed, so ran shows that
    // RunPendingEvents processed them.
    QTimer::singleShot(0, &owner, [&] { ran = true; });
    windows.RunPendingEvents();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace quandrelo
