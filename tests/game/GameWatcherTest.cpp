// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "game/GameWatcher.h"
#include "support/GamePrinters.h"

namespace quandrelo::testing {
namespace {

// Runs `onWait` as the window system would run a click, a key or a menu
// command arriving between two turns.
class FakeWaiter final : public TurnWaiter {
public:
    // Records each pause, then hands `onWait` the count of pauses so far, starting at 1, so a test
    // can act before a chosen turn.
    void WaitWhileHandlingEvents(int milliseconds) override {
        waits.push_back(milliseconds);
        if (onWait) onWait(static_cast<int>(waits.size()));
    }
    // Counted so a test can check that stopping a watch cuts the current pause short exactly once.
    void StopWaiting() override { ++stops; }
    std::vector<int> waits;
    int stops = 0;
    std::function<void(int wait)> onWait;
};

// A whole game on the small board with three types, played by the player.
GameRecord AFinishedGame(GameResult* result) {
    // Size option 1 with three block types, unlike the test fixture's size 2 with four, so a watch
    // must take its size and types from the record.
    GameFixture player(1, 3);
    player.game.NewGame(GameStart{*ParseBoardCode("S3-0000-000V").Code});
    PlayToTheEnd(player);
    *result = player.fake.results.back();
    return player.state.Record;
}

struct GameWatcherTest : ::testing::Test {
    // The finished game is played on its own fixture, so `fixture.counters` holds only this
    // NewGame; the snapshot and the cleared events let each test see only what the watch adds.
    GameWatcherTest() : fixture(2, 4) {
        fixture.game.NewGame();
        record = AFinishedGame(&played);
        countersBefore = fixture.counters;
        fixture.fake.events.clear();
    }
    GameFixture fixture;
    FakeWaiter waiter;
    // Declared after `fixture` and `waiter` because members are built in declaration order and the
    // watcher takes both by reference.
    GameWatcher watcher{fixture.game, waiter};
    GameResult played;
    GameRecord record;
    LifetimeCounters countersBefore;
};

TEST_F(GameWatcherTest, aWatchedGamePlaysEveryTurnToTheSameEndAndCountsNothing) {
    const auto outcome = watcher.Watch(record);
    EXPECT_TRUE(outcome.Played);
    // One pause before each recorded turn, all of the same length: a record of n turns gives n
    // waits.
    EXPECT_EQ(waiter.waits, std::vector<int>(record.Turns.size(), GameWatcher::kPauseBeforeTurnMs));
    EXPECT_EQ(fixture.state.Record, record);
    EXPECT_EQ(fixture.state.SizeOption, 1);
    EXPECT_EQ(fixture.state.BlockTypes, 3);
    ASSERT_EQ(fixture.fake.results.size(), 1u);
    EXPECT_TRUE(fixture.fake.results[0].Watched);
    EXPECT_EQ(fixture.fake.results[0].Total, played.Total);
    // Watching changes no lifetime counter, submits nothing and checks no high score.
    EXPECT_EQ(fixture.counters, countersBefore);
    EXPECT_EQ(fixture.fake.Count("submit"), 0);
    EXPECT_EQ(fixture.fake.Count("high-score-check"), 0);
    EXPECT_GT(fixture.fake.Count("sound:newgame"), 0);  // played with the game's own sounds
    EXPECT_FALSE(watcher.Watching());
}

TEST_F(GameWatcherTest, stoppingLeavesTheBoardForThePlayerInAnAssistedGameThatCounts) {
    // Wait 3 comes before the third turn, so stopping there leaves the first two turns played.
    waiter.onWait = [this](int wait) {
        EXPECT_TRUE(watcher.Watching());
        if (wait == 3) {
            EXPECT_TRUE(watcher.Stop());
        }
    };
    watcher.Watch(record);
    EXPECT_EQ(waiter.stops, 1);
    EXPECT_FALSE(watcher.Stop());  // nothing left to stop
    // Two turns played: the turns before the third wait.
    EXPECT_EQ(fixture.state.Record.Turns, std::vector<RecordedTurn>(record.Turns.begin(), record.Turns.begin() + 2));
    EXPECT_TRUE(fixture.state.GameInProgress);
    EXPECT_FALSE(fixture.state.Watching);
    EXPECT_TRUE(fixture.state.Assisted);
    EXPECT_EQ(fixture.counters.GamesStarted, countersBefore.GamesStarted + 1);
    EXPECT_EQ(fixture.counters.ClearTimes, countersBefore.ClearTimes);
    // The watched turns raised no counter: they are not the player's to take back.
    LifetimeCounters takenOver = countersBefore;
    takenOver.GamesStarted += 1;
    // Undo refuses a watched turn, and refusing leaves the counters as they were.
    EXPECT_FALSE(fixture.game.Undo());
    EXPECT_EQ(fixture.counters, takenOver);

    // Finishing the taken-over game counts as completed and reports an assisted game that was not
    // watched.
    PlayToTheEnd(fixture);
    EXPECT_GT(fixture.counters.ClearTimes, countersBefore.ClearTimes);
    EXPECT_EQ(fixture.counters.GamesCompleted, countersBefore.GamesCompleted + 1);
    EXPECT_TRUE(fixture.fake.results.back().Assisted);
    EXPECT_FALSE(fixture.fake.results.back().Watched);
}

TEST_F(GameWatcherTest, aNewGameStartedMeanwhileEndsTheWatchAndIsLeftAlone) {
    waiter.onWait = [this](int wait) {
        // A game started by the player during the second wait ends the watch, and the watcher does
        // not touch that game.
        if (wait == 2) fixture.game.NewGame();
    };
    watcher.Watch(record);
    EXPECT_TRUE(fixture.state.Record.Turns.empty());
    EXPECT_FALSE(fixture.state.Watching);
    EXPECT_FALSE(fixture.state.Assisted);
    // Only the player's new game is counted; the watch added nothing.
    EXPECT_EQ(fixture.counters.GamesStarted, countersBefore.GamesStarted + 1);
}

TEST_F(GameWatcherTest, aRecordOfAnUnfinishedGameHandsItsBoardOverAtItsEnd) {
    GameRecord unfinished = record;
    // Keeps the first three turns, so the watch runs out with the game still in progress and hands
    // it to the player.
    unfinished.Turns.resize(3);
    watcher.Watch(unfinished);
    EXPECT_EQ(fixture.state.Record, unfinished);
    EXPECT_TRUE(fixture.state.GameInProgress);
    EXPECT_TRUE(fixture.state.Assisted);
    EXPECT_FALSE(fixture.state.Watching);
}

TEST_F(GameWatcherTest, aRecordWithAnIllegalTurnIsRefusedBeforeAnythingChanges) {
    GameRecord broken = record;
    // Column 13 lies beyond the 12 columns of size option 1. Inserted at index 1, it becomes the
    // second turn, hence AtTurn(2).
    broken.Turns.insert(broken.Turns.begin() + 1, RecordedTurn::Click(13, 1));
    const GameRecord before = fixture.state.Record;
    const auto outcome = watcher.Watch(broken);
    EXPECT_FALSE(outcome.Played);
    EXPECT_EQ(outcome.Why, Refusal::Because(RefusalReason::TurnOffTheBoard).AtTurn(2).AtCell(13, 1));
    EXPECT_EQ(fixture.state.Record, before);
    // No wait means no turn was played: the whole record is checked before the watch starts.
    EXPECT_TRUE(waiter.waits.empty());
}

}  // namespace
}  // namespace quandrelo::testing
