// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "app/BestLineSearch.h"
#include "game/BoardCode.h"
#include "game/GameRecord.h"
#include "platform/SteadyClock.h"
#include "support/GamePrinters.h"

namespace quandrelo {
namespace {

// Builds the state of a game just begun on `code`: the size option, block types, record code and
// board all come from the code, and the game is marked in progress.
GameState InPlay(const BoardCode& code) {
    GameState state;
    state.SizeOption = code.SizeOption;
    state.BlockTypes = code.BlockTypes;
    state.Record.Code = code;
    state.Board = MakeBoard(code);
    state.GameInProgress = true;
    return state;
}

// The line found while a game is played is a record of that board, which the
// rules replay to the total the search reported.
TEST(BestLineSearchTest, TheLineFoundReplaysToItsTotalOnTheBoardPlayed) {
    SteadyClock clock;
    BestLineSearch search(clock);
    const GameState state = InPlay(DailyBoardCode(1, 4, 20000));
    search.Follow(state);
    // The search runs while the event loop turns; this keeps the loop running and checks HasLine
    // until it is true or 60000 ms have passed.
    QTRY_VERIFY_WITH_TIMEOUT(search.HasLine(), 60000);

    // Stopping gives the best total, and LastLine gives that line as a game record for the same
    // board, so the two can be checked against each other.
    const auto best = search.StopAndTakeBestLine(state);
    ASSERT_TRUE(best.has_value());
    const auto line = search.LastLine();
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->Code, state.Record.Code);
    // Replaying the record with the rules checks the search's total; an illegal turn fails here
    // and prints replay.Error.
    const Replay replay = ReplayGameRecord(*line);
    ASSERT_TRUE(replay.Legal()) << replay.Error;
    ASSERT_TRUE(replay.Result.has_value());
    EXPECT_EQ(replay.Result->Total, best->Total);
}

TEST(BestLineSearchTest, OnlyTheBoardInPlayIsSearchedAndAWatchedOrEndedGameIsNot) {
    SteadyClock clock;
    BestLineSearch search(clock);
    GameState state = InPlay(DailyBoardCode(1, 4, 20000));
    search.Follow(state);
    // Another board came into play: the first one's search is gone.
    const GameState other = InPlay(DailyBoardCode(1, 4, 20001));
    // Following another board drops the first, so taking a line for `state`, which is no longer
    // followed, gives nothing.
    search.Follow(other);
    EXPECT_FALSE(search.StopAndTakeBestLine(state).has_value());

    // Each case copies `other` and changes one flag, so each condition is checked on its own, and
    // SCOPED_TRACE names the failing case.
    for (const auto& [what, change] : {std::pair<const char*, void (*)(GameState&)>{
                                           "watched", [](GameState& s) { s.Watching = true; }},
                                       {"ended", [](GameState& s) { s.GameInProgress = false; }}}) {
        SCOPED_TRACE(what);
        GameState changed = other;
        change(changed);
        search.Follow(changed);
        EXPECT_FALSE(search.HasLine());
        EXPECT_FALSE(search.StopAndTakeBestLine(changed).has_value());
    }
}

}  // namespace
}  // namespace quandrelo
