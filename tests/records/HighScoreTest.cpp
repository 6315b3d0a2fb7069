// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QPointer>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/ModalDriver.h"
#include "records/HighScoreEntryWindow.h"
#include "records/HighScoreKeeper.h"
#include "records/HighScoresWindow.h"
#include "support/RecordingPorts.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// A table of size 2 with scores 1000, 900, ... 100 (ranks 1..10), made on
// boards "b1" to "b10", but the entry at rank 5, kept from before boards
// were stored, which has none.
HighScoreTable FallingTable() {
    // Scores fall by 100 per rank: 1100 - 100 * 1 = 1000 at rank 1, down to 100 at rank 10.
    HighScoreTable table;
    for (int rank = 1; rank <= 10; ++rank)
        table.At(rank, 2) = {"r" + std::to_string(rank), 1100 - rank * 100, rank == 5 ? "" : "b" + std::to_string(rank)};
    return table;
}

struct Placement {
    const char* name;
    HighScoreTable table;
    int32_t score;
    std::string code;
    int expectedRank;           // 0: does not enter
    const char* expectedNames;  // ranks 1 to 10 of size 2 afterwards, the new entry "new"
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

// Joins the names at ranks 1 to 10 with spaces; per kEmpty, an empty table shows "---" at every
// rank.
std::string NamesOf(const HighScoreTable& table, int size) {
    std::string names;
    for (int rank = 1; rank <= 10; ++rank) names += (rank > 1 ? " " : "") + table.At(rank, size).Name;
    return names;
}

class HighScorePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(HighScorePlacement, placesTheScoreBelowEqualScoresAndKeepsOnePlacePerBoard) {
    const Placement& p = GetParam();
    HighScoreTable table = p.table;
    // Another size's entry on the same board is another table's business.
    table.At(1, 3) = {"other size", 5, p.code};
    const HighScoreTable before = table;
    // RankFor is checked first, and Enter is called only with the rank it returned.
    EXPECT_EQ(table.RankFor(p.score, 2, p.code), p.expectedRank);
    if (p.expectedRank != 0) table.Enter(p.expectedRank, 2, {"new", p.score, p.code});

    EXPECT_EQ(NamesOf(table, 2), p.expectedNames);
    if (p.expectedRank != 0) {
        EXPECT_EQ(table.At(p.expectedRank, 2), (HighScoreEntry{"new", p.score, p.code}));
    }
    for (int size : {1, 3, 4, 5}) EXPECT_EQ(NamesOf(table, size), NamesOf(before, size));
}

const char* const kEmpty = "--- --- --- --- --- --- --- --- --- ---";
const char* const kFalling = "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10";

// Worked cases: 800 ties rank 3 so goes to rank 4; 850 on b6 (500 at rank 6) takes rank 3 and
// drops b6, so r10 stays; 450 on b6 is below its 500 and does not enter; 450 without a board takes
// rank 7, and the board-less r5 is not treated as a match.
INSTANTIATE_TEST_SUITE_P(
    HighScores, HighScorePlacement,
    ::testing::Values(
        Placement{"zeroNeverEntersAnEmptyTable", {}, 0, "x", 0, kEmpty},
        Placement{"aNegativeTotalNeverEnters", {}, -40, "x", 0, kEmpty},
        Placement{"oneEntersAnEmptyTableAtRank1", {}, 1, "x", 1, "new --- --- --- --- --- --- --- --- ---"},
        Placement{"aBestScoreTakesRank1", FallingTable(), 1001, "x", 1, "new r1 r2 r3 r4 r5 r6 r7 r8 r9"},
        Placement{"aTieWithRank3GoesBelowIt", FallingTable(), 800, "x", 4, "r1 r2 r3 new r4 r5 r6 r7 r8 r9"},
        Placement{"justAboveRank10ReplacesOnlyIt", FallingTable(), 101, "x", 10, "r1 r2 r3 r4 r5 r6 r7 r8 r9 new"},
        Placement{"aTieWithRank10DoesNotEnter", FallingTable(), 100, "x", 0, kFalling},
        Placement{"aBetterReplayMovesItsBoardUpAndRank10Stays", FallingTable(), 850, "b6", 3,
                  "r1 r2 new r3 r4 r5 r7 r8 r9 r10"},
        Placement{"aBetterReplayThatKeepsItsRankReplacesItsEntry", FallingTable(), 550, "b6", 6,
                  "r1 r2 r3 r4 r5 new r7 r8 r9 r10"},
        Placement{"aBetterReplayOfRank10", FallingTable(), 150, "b10", 10, "r1 r2 r3 r4 r5 r6 r7 r8 r9 new"},
        Placement{"aWorseReplayDoesNotEnterThoughItBeatsLowerRanks", FallingTable(), 450, "b6", 0, kFalling},
        Placement{"aTiedReplayKeepsTheOlderEntry", FallingTable(), 500, "b6", 0, kFalling},
        Placement{"entriesWithoutABoardAreEachTheirOwn", FallingTable(), 450, "", 7, "r1 r2 r3 r4 r5 r6 new r7 r8 r9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program's records with the real high-score windows over them.
struct HighScoreFixture {
    HighScoreFixture() {
        TestApplication();
        records.highScores = FallingTable();
        records.state.SizeOption = 2;
        // Cleared so each test sees only the events caused by the keeper.
        records.fake.events.clear();
    }
    QLabel& Label(QDialog& window, const QString& name) { return *window.findChild<QLabel*>(name); }
    static QColor Colour(const QLabel& label) { return label.palette().color(QPalette::WindowText); }

    GameFixture records;
    // Built after records, from its members; the recording fake fills both port arguments.
    HighScoreKeeper keeper{records.state, records.options, records.highScores, records.fake, records.fake, nullptr};
    // Passed to each WhenModalOpens call in these tests.
    QObject owner;
};

TEST(HighScores, aPlayerTypesANameAndSeesTheEntryInGreenInTheTable) {
    HighScoreFixture f;
    f.records.state.Score = 850;
    f.records.options.PlayerName = "Last Time";
    QString offered, entryTitle, title, greenName, greenScore, name5;
    bool offeredAllSelected = false;
    QColor rank3, rank4Name, rank4Score;

    // The entry window is handled first: its text is read, then "Zed" is typed and Return accepts
    // it.
    WhenModalOpens(f.owner, "frmHighScore", [&](QDialog& entry) {
        auto* box = entry.findChild<QLineEdit*>("txtUserName");
        offered = box->text();
        offeredAllSelected = box->selectedText() == box->text();
        entryTitle = entry.windowTitle();
        QTest::keyClicks(box, "Zed");
        QTest::keyClick(box, Qt::Key_Return);
    });
    WhenModalOpens(f.owner, "frmHighScores", [&](QDialog& table) {
        greenName = f.Label(table, "lblUser3").text();
        greenScore = f.Label(table, "lblScore3").text();
        name5 = f.Label(table, "lblUser5").text();
        rank3 = HighScoreFixture::Colour(f.Label(table, "lblUser3"));
        rank4Name = HighScoreFixture::Colour(f.Label(table, "lblUser4"));
        rank4Score = HighScoreFixture::Colour(f.Label(table, "lblScore3"));
        title = table.windowTitle();
        table.findChild<QPushButton*>("cmdClose")->click();
    });
    f.keeper.CheckHighScore();

    EXPECT_EQ(entryTitle, "YOU GOT A HIGH SCORE!");
    EXPECT_EQ(offered, "Last Time");
    EXPECT_TRUE(offeredAllSelected);
    EXPECT_EQ(f.records.options.PlayerName, "Zed");
    EXPECT_EQ(greenName, "Zed");
    EXPECT_EQ(greenScore, "850");
    // The entry at 850 lands at rank 3, pushing r3 and r4 down, so r4 shows at rank 5.
    EXPECT_EQ(name5, "r4");
    EXPECT_EQ(rank3, QColor(0, 255, 0));
    EXPECT_EQ(rank4Score, QColor(0, 255, 0));
    EXPECT_EQ(rank4Name, QColor(255, 255, 255));
    // "Medium" is the title the test expects for size 2.
    EXPECT_EQ(title, "Quandrelo High Scores! -- Medium");
    EXPECT_EQ(f.records.state.LastHighRank, 3);
    EXPECT_EQ(f.records.state.LastHighSize, 2);
    // The sound plays as the entry window opens; the save comes after the placing.
    EXPECT_EQ(f.records.fake.events, (std::vector<std::string>{"sound:highscore", "save"}));
}

TEST(HighScores, aScoreThatDoesNotEnterOpensNothingAndSavesNothing) {
    HighScoreFixture f;
    // 100 ties rank 10 and so does not enter, leaving the table and events untouched.
    f.records.state.Score = 100;
    f.keeper.CheckHighScore();
    EXPECT_TRUE(f.records.fake.events.empty());
    EXPECT_EQ(f.records.highScores, FallingTable());
}

// The code the keeper compares is the one of the board just played.
TEST(HighScores, aReplayedBoardTakesItsOwnPlaceOnlyWithABetterTotal) {
    // 500 ties the replayed board's entry at rank 6 and enters nowhere; 850 beats it and moves the
    // board to rank 3.
    for (const int32_t score : {500, 850}) {
        SCOPED_TRACE(score);
        HighScoreFixture f;
        f.records.state.Record.Code = BoardCode{2, 4, 77, std::nullopt};
        const std::string code = FormatBoardCode(f.records.state.Record.Code);
        // Only rank 6's board code is changed, to the code of the board just played.
        f.records.highScores.At(6, 2).BoardCode = code;
        f.records.state.Score = score;
        WhenModalOpens(f.owner, "frmHighScore", [](QDialog& entry) { entry.findChild<QPushButton*>("cmdOK")->click(); });
        WhenModalOpens(f.owner, "frmHighScores", [](QDialog& table) { table.accept(); });
        f.keeper.CheckHighScore();

        if (score == 500) {
            EXPECT_TRUE(f.records.fake.events.empty());
            EXPECT_EQ(NamesOf(f.records.highScores, 2), kFalling);
        } else {
            // The name accepted unchanged by cmdOK shows as "New Gamer".
            EXPECT_EQ(NamesOf(f.records.highScores, 2), "r1 r2 New Gamer r3 r4 r5 r7 r8 r9 r10");
            EXPECT_EQ(f.records.highScores.At(3, 2).BoardCode, code);
            EXPECT_EQ(f.records.state.LastHighRank, 3);
        }
    }
}

TEST(HighScores, theEntryWindowTurnsAnEmptyNameIntoAnonymousButKeepsBlanks) {
    HighScoreFixture f;
    // An empty name becomes "Anonymous", blanks are kept, and a long name is cut to 15 characters.
    for (const auto& [typed, kept] : {std::pair<QString, std::string>{"", "Anonymous"}, {"   ", "   "},
                                      {"a-very-long-name-indeed", "a-very-long-nam"}}) {
        HighScoreEntryWindow entry(f.records.options, f.records.fake);
        auto* box = entry.findChild<QLineEdit*>("txtUserName");
        entry.show();
        box->clear();
        QTest::keyClicks(box, typed);
        entry.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(f.records.options.PlayerName, kept);
        EXPECT_EQ(entry.result(), QDialog::Accepted);
    }
}

TEST(HighScores, theEntryWindowCannotBeClosedWithoutAName) {
    HighScoreFixture f;
    HighScoreEntryWindow entry(f.records.options, f.records.fake);
    entry.show();
    // Neither Escape nor close() hides it, and the frame offers no close button.
    QTest::keyClick(&entry, Qt::Key_Escape);
    entry.close();
    EXPECT_TRUE(entry.isVisible());
    EXPECT_FALSE(entry.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(entry.windowTitle(), "YOU GOT A HIGH SCORE!");
}

TEST(HighScores, resetListClearsEverySizeAtOnceAndSaves) {
    HighScoreFixture f;
    f.records.highScores.At(1, 5) = {"big", 90000, ""};
    f.records.state.LastHighRank = 1;
    f.records.state.LastHighSize = 2;
    WhenModalOpens(f.owner, "frmHighScores", [&](QDialog& window) {
        // LastHighRank 1 on size 2 marks rank 1 green when the window opens.
        EXPECT_EQ(HighScoreFixture::Colour(f.Label(window, "lblUser1")), QColor(0, 255, 0));

        window.findChild<QPushButton*>("cmdReset")->click();
        // Reset clears every size, including the size 5 entry, stores one save, and leaves the
        // window open with every row blank and white.
        EXPECT_EQ(f.records.highScores, HighScoreTable{});
        EXPECT_EQ(f.records.state.LastHighRank, 0);
        EXPECT_EQ(f.records.fake.events, std::vector<std::string>{"save"});
        EXPECT_TRUE(window.isVisible());
        for (int rank = 1; rank <= 10; ++rank) {
            EXPECT_EQ(f.Label(window, QString("lblUser%1").arg(rank)).text(), "---");
            EXPECT_EQ(f.Label(window, QString("lblScore%1").arg(rank)).text(), "0");
            EXPECT_EQ(HighScoreFixture::Colour(f.Label(window, QString("lblUser%1").arg(rank))),
                      QColor(255, 255, 255));
        }
        window.findChild<QPushButton*>("cmdClose")->click();
    });
    f.keeper.ShowHighScoresTable();
}

TEST(HighScores, theTableOpensOnTheGameSizeAndShowsAnyOtherSizeOnRequest) {
    HighScoreFixture f;
    f.records.state.SizeOption = 5;
    f.records.highScores.At(1, 1) = {"small one", 77, ""};
    f.records.highScores.At(1, 5) = {"<b>bold</b>", 88, ""};
    HighScoresWindow window(f.records.state, f.records.highScores);
    window.show();
    EXPECT_EQ(window.CurrentSize(), 5);
    EXPECT_EQ(window.windowTitle(), "Quandrelo High Scores! -- GIGANTIC!");
    // Markup in a name is shown as literal text.
    EXPECT_EQ(f.Label(window, "lblUser1").text(), "<b>bold</b>");
    EXPECT_EQ(f.Label(window, "lblUser1").textFormat(), Qt::PlainText);

    auto* small = window.findChild<QPushButton*>("optSize1");
    EXPECT_EQ(small->text(), "Small");
    QTest::mouseClick(small, Qt::LeftButton);
    EXPECT_EQ(window.CurrentSize(), 1);
    EXPECT_EQ(window.windowTitle(), "Quandrelo High Scores! -- Small");
    EXPECT_EQ(f.Label(window, "lblUser1").text(), "small one");
    // The selected size button has black text; the others white.
    for (int size = 1; size <= 5; ++size) {
        auto* button = window.findChild<QPushButton*>(QString("optSize%1").arg(size));
        button->ensurePolished();
        EXPECT_EQ(button->palette().color(QPalette::ButtonText), size == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255))
            << "size button " << size;
    }
}

// Opened on any size, the table closes with Return, as its focus starts on Close.
TEST(HighScores, returnClosesTheTableWhateverSizeItShows) {
    HighScoreFixture f;
    f.records.state.SizeOption = 2;
    bool closedByReturn = false;
    WhenModalOpens(f.owner, "frmHighScores", [&](QDialog& window) {
        // Waiting for activation makes focusWidget the table's own button.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        closedByReturn = !window.isVisible();
        // Rejecting ends the modal window if Return did not, so the test does not hang.
        if (!closedByReturn) window.reject();
    });
    f.keeper.ShowHighScoresTable();
    EXPECT_TRUE(closedByReturn);
}

TEST(HighScores, newGameStartsTheGameThenClosesAndTheWorldListUsesTheGameSize) {
    HighScoreFixture f;
    std::vector<std::string> calls;
    QObject::connect(&f.keeper, &HighScoreKeeper::NewGameRequested, [&] { calls.push_back("new-game"); });
    QObject::connect(&f.keeper, &HighScoreKeeper::WorldTop50Requested,
                     [&](int size) { calls.push_back("world:" + std::to_string(size)); });
    bool visibleAfterWorldList = false;
    WhenModalOpens(f.owner, "frmHighScores", [&](QDialog& window) {
        // The shown size is switched to 4, but the world list request still carries the game size
        // 2; the window stays open until New Game.
        QTest::mouseClick(window.findChild<QPushButton*>("optSize4"), Qt::LeftButton);
        window.findChild<QPushButton*>("cmdViewList")->click();
        visibleAfterWorldList = window.isVisible();
        window.findChild<QPushButton*>("cmdNewGame")->click();
    });
    f.keeper.ShowHighScoresTable();
    EXPECT_TRUE(visibleAfterWorldList);
    EXPECT_EQ(calls, (std::vector<std::string>{"world:2", "new-game"}));
}

TEST(HighScores, onlineOptionsOpenWithTheTableHiddenAndCloseItAfterwards) {
    HighScoreFixture f;
    bool tableHidden = false;
    // A QPointer reads as null once the window is destroyed, so the slot never touches a deleted
    // dialog.
    QPointer<QDialog> table;
    QObject::connect(&f.keeper, &HighScoreKeeper::OnlineOptionsRequested,
                     [&] { tableHidden = table && !table->isVisible(); });
    WhenModalOpens(f.owner, "frmHighScores", [&](QDialog& window) {
        table = &window;
        window.findChild<QPushButton*>("cmdOnlineOptions")->click();
    });
    f.keeper.ShowHighScoresTable();
    EXPECT_TRUE(tableHidden);
    // No modal window is left open after the online options request.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quandrelo::testing
