// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <optional>

#include "ProgramFixture.h"
#include "app/RefusalWording.h"
#include "game/BoardCode.h"
#include "game/GameRecord.h"
#include "game/Rules.h"
#include "support/ModalDriver.h"

namespace quandrelo {
namespace {

using testing::WhenModalOpens;

// The File menu's commands on board codes, turns and records, played through
// the real program's windows as a player meets them.
class BoardCommandsTest : public testing::ProgramTest {
protected:
    void Start() { StartWith(QStringLiteral("Sound=3\r\nCompeteOnline=False\r\n")); }

    GameState& State() { return program->State(); }
    void Trigger(const char* entry) { program->Window().MenuEntry(QString::fromLatin1(entry))->trigger(); }
    bool Enabled(const char* entry) { return program->Window().MenuEntry(QString::fromLatin1(entry))->isEnabled(); }

    // Clicks the first cell, from the top left, whose group scores.
    void PlayAGroup() {
        const GameState& state = State();
        for (int column = 1; column <= state.BoardWidth; ++column)
            for (int row = 1; row <= state.BoardHeight; ++row)
                if (state.Board.At(column, row) != 0 && !IsIsolated(state.Board, column, row)) {
                    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(column, row));
                    return;
                }
        FAIL() << "no group left to play";
    }

    // Types `text` into the code window when it opens, then presses OK.
    void AnswerCodeWindow(const QString& text) {
        WhenModalOpens(program->Window(), QStringLiteral("frmPlayBoard"), [text](QDialog& entry) {
            auto* box = entry.findChild<QLineEdit*>(QStringLiteral("txtCode"));
            box->setText(text);
            entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
    }

    // The results window's notes, read when it opens; `press` then closes it.
    struct Notes {
        bool shown = false;
        QString helped, bestLine;
        bool watchOffered = false;
    };
    void ReadResults(Notes& notes, const char* press = "cmdOK") {
        WhenModalOpens(program->Window(), QStringLiteral("frmGameOver"), [&notes, press](QDialog& results) {
            notes.shown = true;
            if (auto* label = results.findChild<QLabel*>(QStringLiteral("lblHelped"))) notes.helped = label->text();
            if (auto* label = results.findChild<QLabel*>(QStringLiteral("lblBestLine"))) notes.bestLine = label->text();
            notes.watchOffered = results.findChild<QPushButton*>(QStringLiteral("cmdWatchBest")) != nullptr;
            results.findChild<QPushButton*>(QString::fromLatin1(press))->click();
        });
    }

    // Leaves one pair at the bottom left, so that the next click on it ends
    // the game with an empty board.
    void LeaveOnePair() {
        GameState& state = State();
        state.Board = BoardGrid(state.BoardWidth, state.BoardHeight);
        state.Board.Set(1, state.BoardHeight, 2);
        state.Board.Set(2, state.BoardHeight, 2);
    }
};

TEST_F(BoardCommandsTest, ACopiedCodePlaysItsBoardAgainAndABadOneIsRefusedWithTheTextKept) {
    Start();
    const BoardGrid first = State().Board;
    Trigger("mnuCopyCode");
    const QString code = QGuiApplication::clipboard()->text();
    EXPECT_EQ(code.toStdString(), FormatBoardCode(State().Record.Code));
    // The board confirms the copy for a moment, then clears the line itself.
    EXPECT_EQ(Board().Flashed(), QStringLiteral("Board code copied: ") + code);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Board().Flashed().isEmpty(); }, 20000));

    PlayAGroup();
    Trigger("mnuNewGame");
    ASSERT_NE(State().Board, first);

    // One character mistyped.
    QString typo = code;
    typo[typo.size() - 2] = typo[typo.size() - 2] == u'2' ? u'3' : u'2';
    bool refusedKeptText = false;
    WhenModalOpens(program->Window(), QStringLiteral("frmPlayBoard"), [&](QDialog& entry) {
        auto* box = entry.findChild<QLineEdit*>(QStringLiteral("txtCode"));
        box->setText(typo);
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        refusedKeptText = entry.isVisible() && box->text() == typo &&
                          !entry.findChild<QLabel*>(QStringLiteral("lblMessage"))->text().isEmpty();
        box->setText(code);
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    Trigger("mnuPlayBoard");
    EXPECT_TRUE(refusedKeptText);
    EXPECT_EQ(State().Board, first);
    EXPECT_EQ(State().Score, 0);

    PlayAGroup();
    Trigger("mnuReplayBoard");
    EXPECT_EQ(State().Board, first);
    EXPECT_EQ(State().Score, 0);
    EXPECT_TRUE(State().Record.Turns.empty());
}

TEST_F(BoardCommandsTest, APlayedCodeOfAnotherSizeBecomesTheOptions) {
    Start();
    ASSERT_EQ(State().SizeOption, 2);
    AnswerCodeWindow(QString::fromStdString(FormatBoardCode(DailyBoardCode(1, 6, 20000))));
    Trigger("mnuPlayBoard");
    EXPECT_EQ(State().SizeOption, 1);
    EXPECT_EQ(State().BlockTypes, 6);
    EXPECT_EQ(State().Board, MakeBoard(DailyBoardCode(1, 6, 20000)));
    EXPECT_TRUE(program->Window().MenuEntry(QStringLiteral("mnuSizes1"))->isChecked());
    EXPECT_TRUE(program->Window().MenuEntry(QStringLiteral("mnuBlocks6"))->isChecked());
}

TEST_F(BoardCommandsTest, TodaysBoardIsTheDaysBoardInTheCurrentSizeAndTypes) {
    Start();
    using namespace std::chrono;
    const auto today = static_cast<int32_t>(floor<days>(system_clock::now()).time_since_epoch().count());
    Trigger("mnuTodaysBoard");
    // Run at midnight, the day may have turned between the two readings.
    EXPECT_TRUE(State().Record.Code == DailyBoardCode(2, 4, today) ||
                State().Record.Code == DailyBoardCode(2, 4, today + 1));
    EXPECT_EQ(State().Board, MakeBoard(State().Record.Code));
}

TEST_F(BoardCommandsTest, UndoTakesATurnBackWholeAndRedoPlaysItAgain) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->Window()));
    const BoardGrid start = State().Board;
    EXPECT_FALSE(Enabled("mnuUndo"));
    PlayAGroup();
    const BoardGrid afterTurn = State().Board;
    const int32_t score = State().Score;
    ASSERT_GT(score, 0);
    ASSERT_TRUE(Enabled("mnuUndo"));

    QTest::keyClick(&program->Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(State().Board, start);
    EXPECT_EQ(State().Score, 0);
    EXPECT_FALSE(Enabled("mnuUndo"));
    EXPECT_TRUE(Enabled("mnuRedo"));

    QTest::keyClick(&program->Window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(State().Board, afterTurn);
    EXPECT_EQ(State().Score, score);
    EXPECT_FALSE(Enabled("mnuRedo"));
}

// Undo makes the game assisted: its results say so, and its total asks for
// no place in the (empty) high-score table.
TEST_F(BoardCommandsTest, AnAssistedGameSaysSoAndEntersNoHighScoreTable) {
    Start();
    PlayAGroup();
    Trigger("mnuUndo");
    LeaveOnePair();
    Notes notes;
    ReadResults(notes);
    bool askedForAName = false;
    WhenModalOpens(program->Window(), QStringLiteral("frmHighScore"), [&](QDialog& entry) {
        askedForAName = true;
        entry.reject();
    });

    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, State().BoardHeight));

    EXPECT_TRUE(notes.shown);
    EXPECT_EQ(notes.helped, QStringLiteral("Assisted: it enters no high-score table and is not sent."));
    EXPECT_FALSE(askedForAName);
    EXPECT_FALSE(Enabled("mnuUndo"));  // nothing is taken back after the end
}

TEST_F(BoardCommandsTest, AHintOutlinesAGroupThatScoresAndAssistsTheGame) {
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&program->Window()));
    QTest::keyClick(&program->Window(), Qt::Key_H);
    EXPECT_TRUE(State().Assisted);
    EXPECT_FALSE(Board().GroupOutline().isEmpty());
    // Drawn unlike the group preview, so the two are not taken for each other.
    EXPECT_EQ(Board().GroupOutlineKind(), BoardSurface::Outline::Hint);
    EXPECT_TRUE(Board().GroupPoints().startsWith(QStringLiteral("Hint +")));
}

// A game record pasted where a board code goes is recognised: the player
// plays its board from the start, watches its game, or leaves it.
TEST_F(BoardCommandsTest, AGameRecordInPlayBoardOffersItsBoardOrItsGame) {
    Start();
    PlayAGroup();
    PlayAGroup();
    const GameRecord record = State().Record;
    const QString recordText = QString::fromStdString(FormatGameRecord(record));
    for (const char* answer : {"cmdPlayRecordBoard", "cmdWatchRecord", "Cancel"}) {
        SCOPED_TRACE(answer);
        Trigger("mnuNewGame");
        const BoardGrid before = State().Board;
        AnswerCodeWindow(recordText);
        QString question;
        WhenModalOpens(program->Window(), QStringLiteral("msgGameRecordPasted"), [&](QDialog& box) {
            question = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            QAbstractButton* button = QString::fromLatin1(answer) == u"Cancel"
                                      ? qobject_cast<QMessageBox*>(&box)->button(QMessageBox::Cancel)
                                      : box.findChild<QPushButton*>(QString::fromLatin1(answer));
            button->click();
        });
        bool watched = false;
        QObject waits;
        QObject::connect(
            &program->TurnWaits(), &EventLoopWaiter::Waiting, &waits,
            [&] {
                watched = State().Watching;
                QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
            },
            Qt::SingleShotConnection);
        Trigger("mnuPlayBoard");

        EXPECT_TRUE(question.contains(QStringLiteral("game record")));
        if (QString::fromLatin1(answer) == u"Cancel") {
            EXPECT_EQ(State().Board, before);
            EXPECT_FALSE(watched);
            continue;
        }
        EXPECT_EQ(State().Record.Code, record.Code);
        EXPECT_EQ(watched, QString::fromLatin1(answer) == u"cmdWatchRecord");
        if (!watched) {
            EXPECT_EQ(State().Board, MakeBoard(record.Code));
            EXPECT_TRUE(State().Record.Turns.empty());
            EXPECT_FALSE(State().Assisted);
        }
    }
}

// A record with a turn its board does not allow is no record: it is refused
// as any text that is no board code.
TEST_F(BoardCommandsTest, ABadGameRecordInPlayBoardIsRefusedAsABadCode) {
    Start();
    const BoardGrid before = State().Board;
    const std::string code = FormatBoardCode(State().Record.Code);
    const QString badRecord = QString::fromStdString(code + ":" + FormatTurns({RecordedTurn::Click(40, 40)}));
    QString refusal, codeRefusal;
    WhenModalOpens(program->Window(), QStringLiteral("frmPlayBoard"), [&](QDialog& entry) {
        auto* box = entry.findChild<QLineEdit*>(QStringLiteral("txtCode"));
        box->setText(badRecord);
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        refusal = entry.isVisible() ? entry.findChild<QLabel*>(QStringLiteral("lblMessage"))->text() : QString();
        entry.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    Trigger("mnuPlayBoard");
    EXPECT_EQ(refusal, RefusalWording(ParseBoardCode(badRecord.toStdString()).Error));
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(State().Board, before);
}

// The record of three turns, played back: a click on the board takes it over
// where the watch stands; the board is then the player's, in an assisted game.
TEST_F(BoardCommandsTest, AWatchedGameStopsAtAClickAndLeavesTheBoardToThePlayer) {
    Start();
    PlayAGroup();
    PlayAGroup();
    PlayAGroup();
    const GameRecord record = State().Record;
    Trigger("mnuNewGame");

    WhenModalOpens(program->Window(), QStringLiteral("frmWatchGame"), [&](QDialog& entry) {
        entry.findChild<QPlainTextEdit*>(QStringLiteral("txtCode"))
            ->setPlainText(QString::fromStdString(FormatGameRecord(record)));
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    // Once the first turn has played, during the pause before the second.
    QObject waits;
    QObject::connect(&program->TurnWaits(), &EventLoopWaiter::Waiting, &waits, [&] {
        if (State().Record.Turns.size() == 1)
            QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, 1));
    });
    Trigger("mnuWatchGame");

    EXPECT_FALSE(State().Watching);
    EXPECT_TRUE(State().GameInProgress);
    EXPECT_EQ(State().Record.Code, record.Code);
    EXPECT_EQ(State().Record.Turns.size(), 1u);  // the click itself played nothing
    EXPECT_TRUE(State().Assisted);
}

// Closing the window while a record plays runs inside the watch's wait: the
// watch ends first and hands its board over, the save comes last and stores
// that, and no search starts on the way out.
TEST_F(BoardCommandsTest, ClosingTheWindowDuringAWatchEndsItSavesLastAndStartsNoSearch) {
    Start();
    PlayAGroup();
    const GameRecord record = State().Record;
    const int32_t startedBefore = program->Counters().GamesStarted;
    WhenModalOpens(program->Window(), QStringLiteral("frmWatchGame"), [&](QDialog& entry) {
        entry.findChild<QPlainTextEdit*>(QStringLiteral("txtCode"))
            ->setPlainText(QString::fromStdString(FormatGameRecord(record)));
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    bool closedDuringTheWatch = false;
    QObject waits;
    QObject::connect(
        &program->TurnWaits(), &EventLoopWaiter::Waiting, &waits,
        [&] {
            closedDuringTheWatch = State().Watching;
            program->Window().close();
        },
        Qt::SingleShotConnection);
    Trigger("mnuWatchGame");
    EXPECT_TRUE(closedDuringTheWatch);
    EXPECT_FALSE(State().Watching);
    EXPECT_TRUE(State().Record.Turns.empty());
    EXPECT_TRUE(State().Assisted);
    EXPECT_EQ(program->Counters().GamesStarted, startedBefore + 1);  // the board was handed over
    SettingsStore store(SettingsStore::DefaultFilePath());
    EXPECT_EQ(store.Read(u"Stats", u"GamesStarted", {}).toInt(), startedBefore + 1) << "saved before the hand-over";
    EXPECT_FALSE(program->BestLine().Searching());
}

// While the game is played the best line is searched; the results report it
// and Watch Best Line plays it from the board's start.
TEST_F(BoardCommandsTest, TheResultsReportTheBestLineAndWatchItFromTheStart) {
    Start();
    const BoardCode code = State().Record.Code;
    // The search runs at the lowest priority: on a busy machine its first
    // line may take a while.
    QTRY_VERIFY_WITH_TIMEOUT(program->BestLine().HasLine(), 60000);
    LeaveOnePair();
    Notes notes;
    ReadResults(notes, "cmdWatchBest");
    // The empty table takes the total: the name is asked and the table shown
    // before the line plays.
    WhenModalOpens(program->Window(), QStringLiteral("frmHighScore"), [](QDialog& entry) {
        entry.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    WhenModalOpens(program->Window(), QStringLiteral("frmHighScores"), [](QDialog& table) { table.accept(); });

    // The line plays once the game's end is over, those windows closed, and
    // runs the event loop while it waits between turns: there a key stops it.
    bool gameEndOver = false, startedAfterTheGameEnd = false;
    std::optional<GameState> watched;
    QObject waits;
    QObject::connect(
        &program->TurnWaits(), &EventLoopWaiter::Waiting, &waits,
        [&] {
            startedAfterTheGameEnd = gameEndOver;
            watched = State();
            QTest::keyClick(&program->Window(), Qt::Key_A);
        },
        Qt::SingleShotConnection);
    QTest::mouseClick(&Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, State().BoardHeight));
    gameEndOver = true;
    ASSERT_TRUE(notes.shown);
    EXPECT_TRUE(notes.bestLine.startsWith(QStringLiteral("Best line found: "))) << notes.bestLine.toStdString();
    EXPECT_TRUE(notes.watchOffered);

    QTRY_VERIFY_WITH_TIMEOUT(watched.has_value(), 60000);
    EXPECT_TRUE(startedAfterTheGameEnd);
    EXPECT_TRUE(watched->Watching);
    EXPECT_EQ(watched->Record.Code, code);
    EXPECT_TRUE(watched->Record.Turns.empty());
    EXPECT_FALSE(State().Watching);
}

}  // namespace
}  // namespace quandrelo
