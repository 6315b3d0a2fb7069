// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "game/GameRecord.h"
#include "support/GamePrinters.h"

namespace quandrelo::testing {
namespace {

// The small board with three types whose top rows read 233123232121 /
// 333112322312 / 223213321312 / 121313233213: (2, 1) takes a group of six
// threes; (1, 4) is a lone 1, taken by a one-bomb.
const BoardCode kBoardToUndo = *ParseBoardCode("S3-0000-000V").Code;

// Everything a turn may change, to compare before and after.
struct Snapshot {
    BoardGrid board;
    int32_t score;
    int16_t streak;
    int16_t oneBombs;
    LifetimeCounters counters;
    GameRecord record;
    bool operator==(const Snapshot&) const = default;
};

struct UndoRig {
    // Both cases of the next test click cells of this fixed board, so it must be dealt as given:
    // NewGame returns true only when the coded board is accepted, and clearing the events
    // afterwards leaves each test to see only what its own turns produce.
    UndoRig() : fixture(1, 3) {
        EXPECT_TRUE(fixture.game.NewGame(GameStart{kBoardToUndo}));
        fixture.fake.events.clear();
    }
    // The streak is read from the click state, and the lifetime counters and the record go into
    // the snapshot too, so an undo that restores only the board and score would still fail the
    // comparisons below.
    Snapshot Now() const {
        const GameState& s = fixture.state;
        return {s.Board, s.Score, s.Click.Streak, s.OneBombs, fixture.counters, s.Record};
    }
    GameFixture fixture;
};

struct UndoTest : ::testing::Test, UndoRig {};

TEST_F(UndoTest, undoTakesEachKindOfTurnBackWholeAndRedoPlaysItAgain) {
    struct Case {
        const char* what;
        int column;
        int row;
    } const cases[] = {{"a group of six", 2, 1}, {"a one-bomb", 1, 4}};
    // Each case gets a fresh rig, so the one-bomb case does not start from the board the group
    // case left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UndoRig test;
        Game& game = test.fixture.game;
        const Snapshot before = test.Now();
        game.ClickCell(c.column, c.row);
        const Snapshot after = test.Now();
        // Guards the undo check below: if the click changed nothing, restoring the earlier
        // snapshot would pass without anything having been undone.
        ASSERT_NE(after, before);
        EXPECT_FALSE(test.fixture.state.Assisted);

        test.fixture.fake.events.clear();
        EXPECT_TRUE(game.Undo());
        EXPECT_EQ(test.Now(), before);
        // Undo marks the game as assisted, and the mark stays through the redo that follows.
        EXPECT_TRUE(test.fixture.state.Assisted);
        EXPECT_EQ(test.fixture.fake.events, std::vector<std::string>{"draw"});
        // With the single turn taken back there is nothing left to undo, and Undo then reports
        // false instead of changing anything.
        EXPECT_FALSE(CanUndo(test.fixture.state));
        EXPECT_FALSE(game.Undo());

        EXPECT_TRUE(game.Redo());
        EXPECT_EQ(test.Now(), after);
        EXPECT_FALSE(CanRedo(test.fixture.state));
        EXPECT_TRUE(test.fixture.state.Assisted);
    }
}

TEST_F(UndoTest, undoGoesBackToTheStartAndRedoForwardAgain) {
    Game& game = fixture.game;
    const int32_t started = fixture.counters.GamesStarted;
    std::vector<Snapshot> seen{Now()};
    for (int turn = 0; turn < 6; ++turn) {
        // SomeMove is dereferenced without a check, and the assertion after the loop then confirms
        // the six moves left the game running, which undo needs.
        const auto move = SomeMove(fixture.state.Board, fixture.state.OneBombs);
        game.ClickCell(move->first, move->second);
        seen.push_back(Now());
    }
    ASSERT_TRUE(fixture.state.GameInProgress);
    // seen[back] is the snapshot after turn back, so the loop steps from turn 5 down to seen[0],
    // the freshly dealt board; a seventh Undo has nothing to take back.
    for (int back = 5; back >= 0; --back) {
        EXPECT_TRUE(game.Undo());
        EXPECT_EQ(Now(), seen[static_cast<size_t>(back)]) << "after undoing down to turn " << back;
    }
    EXPECT_EQ(fixture.state.Board, MakeBoard(kBoardToUndo));
    EXPECT_FALSE(game.Undo());
    for (size_t forward = 1; forward < seen.size(); ++forward) {
        EXPECT_TRUE(game.Redo());
        EXPECT_EQ(Now(), seen[forward]);
    }
    EXPECT_FALSE(game.Redo());
    // Moving through the turns with undo and redo starts no new game.
    EXPECT_EQ(fixture.counters.GamesStarted, started);
}

TEST_F(UndoTest, aNewTurnAfterUndoDropsWhatCouldBeRedone) {
    fixture.game.ClickCell(2, 1);
    fixture.game.Undo();
    // A different turn after an undo replaces the undone one, so the record keeps only this click
    // and the redo list is empty.
    fixture.game.ClickCell(1, 4);
    EXPECT_FALSE(CanRedo(fixture.state));
    EXPECT_FALSE(fixture.game.Redo());
    EXPECT_EQ(fixture.state.Record.Turns, std::vector<RecordedTurn>{RecordedTurn::Click(1, 4)});
}

TEST_F(UndoTest, aChargeTypedAfterATurnStaysWhenTheTurnIsUndone) {
    fixture.game.ClickCell(2, 1);
    // The group of six scores 6 × 7 / 2 = 21, and the charge takes 100, giving 21 − 100 = −79.
    fixture.game.Charge(RecordedTurn::Kind::CountingCharge);
    EXPECT_EQ(fixture.state.Score, 21 - 100);
    // Undo takes back only the click; the later charge stays in the score and in the record, and
    // replaying the record gives the same −100.
    fixture.game.Undo();
    EXPECT_EQ(fixture.state.Score, -100);
    EXPECT_EQ(fixture.state.Record.Turns,
              std::vector<RecordedTurn>{RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge)});
    EXPECT_EQ(ReplayGameRecord(fixture.state.Record).Score, -100);
}

TEST_F(UndoTest, aSkullIsNoTurnToUndo) {
    fixture.state.OneBombs = 0;
    // The click is still counted in ClearTimes, but it removes no block, so nothing is recorded
    // and there is no turn to undo.
    fixture.game.ClickCell(1, 4);  // lone, and no one-bomb left
    EXPECT_EQ(fixture.counters.ClearTimes, 1);
    EXPECT_TRUE(fixture.state.Record.Turns.empty());
    EXPECT_FALSE(CanUndo(fixture.state));
}

TEST_F(UndoTest, nothingIsUndoneOnceTheGameHasEnded) {
    fixture.game.ClickCell(2, 1);
    PlayToTheEnd(fixture);
    ASSERT_FALSE(fixture.state.GameInProgress);
    const Snapshot ended = Now();
    EXPECT_FALSE(CanUndo(fixture.state));
    EXPECT_FALSE(fixture.game.Undo());
    EXPECT_EQ(Now(), ended);
}

// One undo is enough to make the whole game assisted. At its end the game is saved and counted in
// the lifetime counters, but it is not submitted and no high-score check is made.
TEST_F(UndoTest, anAssistedGameCountsButEntersNoTableAndIsNotSent) {
    fixture.game.ClickCell(2, 1);
    fixture.game.Undo();
    const LifetimeCounters before = fixture.counters;
    fixture.fake.events.clear();
    PlayToTheEnd(fixture);

    ASSERT_EQ(fixture.fake.results.size(), 1u);
    EXPECT_TRUE(fixture.fake.results[0].Assisted);
    EXPECT_TRUE(fixture.fake.results[0].NewGameOffered);
    EXPECT_EQ(fixture.fake.Count("submit"), 0);
    EXPECT_EQ(fixture.fake.Count("high-score-check"), 0);
    EXPECT_EQ(fixture.fake.Count("save"), 1);
    EXPECT_EQ(fixture.counters.GamesCompleted, before.GamesCompleted + 1);
    EXPECT_EQ(fixture.counters.TotalGameScore, before.TotalGameScore + fixture.fake.results[0].Total);

    // The next game is an ordinary one again.
    fixture.game.NewGame();
    // NewGame clears the assisted mark, so the next game is submitted once again.
    EXPECT_FALSE(fixture.state.Assisted);
    PlayToTheEnd(fixture);
    EXPECT_FALSE(fixture.fake.results.back().Assisted);
    EXPECT_EQ(fixture.fake.Count("submit"), 1);
}

TEST(PlayBoardTest, aCodesSizeAndTypesBecomeTheOptionsAndTheGameCountsOnce) {
    GameFixture fixture(2, 4);
    const BoardCode code = *ParseBoardCode("L6-0000-YK9J").Code;
    // A game started from a code takes its size and block types from the code, replacing the
    // fixture's size 2 with four types. The record starts as that code with no turns.
    EXPECT_TRUE(fixture.game.NewGame(GameStart{code}));
    EXPECT_EQ(fixture.state.SizeOption, 3);
    EXPECT_EQ(fixture.state.BlockTypes, 6);
    EXPECT_EQ(fixture.state.BoardWidth, 24);
    EXPECT_EQ(fixture.state.OneBombs, 6);
    EXPECT_EQ(fixture.state.Board, MakeBoard(code));
    EXPECT_EQ(fixture.state.Record, (GameRecord{code, {}}));
    EXPECT_EQ(fixture.counters.GamesStarted, 1);

    // Played again from its start: the same board, another game.
    fixture.game.ClickCell(1, 16);
    // Restarting from the record's code after a click deals the same board again, with score 0,
    // and counts it as a second started game.
    EXPECT_TRUE(fixture.game.NewGame(GameStart{fixture.state.Record.Code}));
    EXPECT_EQ(fixture.state.Board, MakeBoard(code));
    EXPECT_EQ(fixture.state.Score, 0);
    EXPECT_EQ(fixture.counters.GamesStarted, 2);
}

TEST(PlayBoardTest, aBoardTheScreenCannotShowChangesNothing) {
    GameFixture fixture(2, 4);
    fixture.game.NewGame();
    // With a 1024-wide screen the coded board is refused: NewGame returns false, shows one rules
    // message, and leaves the options and the record as they were.
    fixture.fake.screenWidth = 1024;
    const GameRecord before = fixture.state.Record;
    EXPECT_FALSE(fixture.game.NewGame(GameStart{*ParseBoardCode("G5-0XDW-T5H1").Code}));
    EXPECT_EQ(fixture.fake.rulesMessages.size(), 1u);
    EXPECT_EQ(fixture.state.SizeOption, 2);
    EXPECT_EQ(fixture.state.BlockTypes, 4);
    EXPECT_EQ(fixture.state.Record, before);
    // A code with size option 6 is refused in the same way.
    EXPECT_FALSE(fixture.game.NewGame(GameStart{BoardCode{6, 4, 0, std::nullopt}}));
}

}  // namespace
}  // namespace quandrelo::testing
