// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "ProgramFixture.h"
#include "support/ModalDriver.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

using testing::WhenModalOpens;

using testing::ProgramTest;

// Boards are regenerated with the sound off; the player who closes the window
// meanwhile keeps their own sound mode.
TEST_F(ProgramTest, ClosingWhileBoardsAreRegeneratedStoresThePlayersSoundMode) {
    // The small board never has 90 blocks of one type: the boards go on
    // coming until the window is closed.
    StartWith(QStringLiteral("Sound=1\r\nSizeOption=1\r\n"));
    QTimer::singleShot(0, &program->Window(), [this] { program->Window().close(); });

    QTest::keyClicks(&program->Window(), QStringLiteral("ggame"));

    EXPECT_EQ(Setting(QStringLiteral("Sound")).toStdString(), "1");
}

// The window opens where it was when the program last closed, and closing
// keeps where it is now for the next start.
TEST_F(ProgramTest, TheWindowOpensWhereItWasLeft) {
    StartWith(QStringLiteral("Sound=3\r\n"), QStringLiteral("[Comforts]\r\nWindowLeft=40\r\nWindowTop=30\r\n"));
    EXPECT_EQ(program->Window().pos(), QPoint(40, 30));

    program->Window().move(60, 50);
    program->Window().close();

    SettingsStore store(SettingsStore::DefaultFilePath());
    EXPECT_EQ(store.Read(u"Comforts", QStringLiteral("WindowLeft"), {}), QStringLiteral("60"));
    EXPECT_EQ(store.Read(u"Comforts", QStringLiteral("WindowTop"), {}), QStringLiteral("50"));
}

class GameEndTest : public ProgramTest, public ::testing::WithParamInterface<bool> {};

// The last click of a game opens the results, which stay until the player
// presses OK, whether the group under the pointer is previewed or not.
TEST_P(GameEndTest, AGameEndedByAClickKeepsItsResultsOpenUntilOk) {
    const bool preview = GetParam();
    StartWith(QStringLiteral("Sound=3\r\nCompeteOnline=False\r\n"),
              QStringLiteral("[Comforts]\r\nGroupPreview=%1\r\n").arg(preview ? "True" : "False"));
    GameState& state = program->State();
    state.Board = BoardGrid(state.BoardWidth, state.BoardHeight);
    state.Board.Set(1, state.BoardHeight, 2);
    state.Board.Set(2, state.BoardHeight, 2);
    QTest::mouseMove(&Board(), CellCentre(2, state.BoardHeight));
    QTest::mouseMove(&Board(), CellCentre(1, state.BoardHeight));
    ASSERT_EQ(Board().GroupPoints(), preview ? QStringLiteral("+3") : QString());

    // Clearing the board wins a place in the empty high-score table: the
    // name is asked and the table shown once the results are closed.
    bool openAfterAWhile = false;
    WhenModalOpens(program->Window(), QStringLiteral("frmGameOver"), [&](QDialog& results) {
        QTimer::singleShot(300, &results, [&] {
            openAfterAWhile = results.isVisible();
            results.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
    });
    WhenModalOpens(program->Window(), QStringLiteral("frmHighScore"), [](QDialog& entry) {
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    WhenModalOpens(program->Window(), QStringLiteral("frmHighScores"), [](QDialog& table) { table.accept(); });

    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, state.BoardHeight));

    EXPECT_TRUE(openAfterAWhile);
    EXPECT_FALSE(state.GameInProgress);
}

INSTANTIATE_TEST_SUITE_P(GroupPreview, GameEndTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; });

}  // namespace
}  // namespace quandrelo
