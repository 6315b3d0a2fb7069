// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/BackgroundSolver.h"
#include "game/BoardCode.h"
#include "game/GameRecord.h"
#include "game/SimplePlayers.h"
#include "game/Solver.h"
#include "support/RecordingPorts.h"
#include "support/GamePrinters.h"

namespace quandrelo::testing {
namespace {

// Tiny budgets keep the suite fast, also in the sanitizer build: a
// millisecond of work is a beam or two on a small board.
constexpr double kShortSearch = 0.001;

SolverPosition PositionOf(const GameFixture& fixture) {
    return {fixture.state.Board, fixture.state.SizeOption, fixture.state.BlockTypes, fixture.state.OneBombs,
            fixture.state.Score};
}

// Plays the line with the game's own rules from the position and checks that
// every click is a useful turn and that the game ends on the last one with
// the line's total.
::testing::AssertionResult ReplaysToItsTotal(const SolverPosition& position, const SolverLine& line) {
    GameFixture fixture(position.SizeOption, static_cast<uint8_t>(position.BlockTypes));
    fixture.state.Board = position.Board;
    fixture.state.OneBombs = position.OneBombs;
    fixture.state.Score = position.Score;
    fixture.state.GameInProgress = true;
    fixture.game.CheckGameEnd();
    for (size_t turn = 0; turn < line.Moves.size(); ++turn) {
        const BoardCell cell = line.Moves[turn];
        if (!fixture.state.GameInProgress)
            return ::testing::AssertionFailure() << "the game ended before turn " << turn + 1;
        const BoardGrid before = fixture.state.Board;
        fixture.Click(cell.Column, cell.Row);
        if (fixture.state.Board == before)
            return ::testing::AssertionFailure() << "turn " << turn + 1 << " at " << cell.Column << "," << cell.Row
                                                 << " changed nothing";
    }
    if (fixture.state.GameInProgress) return ::testing::AssertionFailure() << "the game goes on after the line";
    const GameResult& result = fixture.fake.results.back();
    if (result.Total != line.Total || result.Complete != line.Complete)
        return ::testing::AssertionFailure() << "the game ends with " << result.Total
                                             << (result.Complete ? " complete" : " incomplete") << ", the line says "
                                             << line.Total << (line.Complete ? " complete" : " incomplete");
    return ::testing::AssertionSuccess();
}

// The start of the game on the board of a code.
SolverPosition StartOf(const BoardCode& code) {
    return {MakeBoard(code), code.SizeOption, code.BlockTypes, code.BlockTypes, 0};
}

SolverPosition DealtPosition(int16_t size, uint8_t types, uint64_t number) {
    return StartOf({size, types, number, std::nullopt});
}

TEST(SolverTest, linesReplayWithTheGamesRulesToTheTotalsTheSolverReports) {
    StoppedClock clock;
    std::vector<SolverPosition> positions = {DealtPosition(1, 4, 2), DealtPosition(1, 5, 3)};
    // A game under way: points scored, one-bombs spent.
    SolverPosition underWay = DealtPosition(1, 6, 4);
    underWay.OneBombs = 1;
    underWay.Score = 321;
    positions.push_back(underWay);
    int searchedBetter = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const SolverLine line = Solve(positions[i], {kShortSearch, 7, 1}, clock);
        EXPECT_TRUE(ReplaysToItsTotal(positions[i], line)) << "position " << i;
        const int32_t greedy = PlayLargestGroupFirst(positions[i]).Total;
        EXPECT_GE(line.Total, greedy) << "position " << i;
        searchedBetter += line.Total > greedy;
    }
    EXPECT_GT(searchedBetter, 0) << "lines the search found, not only the largest-group-first line";
}

TEST(SolverTest, aLineFromTheStartOfACodesBoardIsAGameRecordThatReplaysToItsTotal) {
    StoppedClock clock;
    const BoardCode code{1, 5, 12345, std::nullopt};
    const SolverLine line = Solve(StartOf(code), {kShortSearch, 1, 1}, clock);
    GameRecord record{code, {}};
    for (const BoardCell cell : line.Moves) record.Turns.push_back(RecordedTurn::Click(cell.Column, cell.Row));

    const Replay replay = ReplayGameRecord(record);
    ASSERT_TRUE(replay.Legal()) << replay.Error;
    ASSERT_TRUE(replay.Result);
    EXPECT_EQ(replay.Result->Total, line.Total);
    EXPECT_EQ(replay.Result->Complete, line.Complete);
}

TEST(SolverTest, findsTheOrderThatClearsWhereTheLargestGroupFirstDoesNot) {
    GameFixture fixture(1, 3);
    // Clearing the four 1s first strands a 2 and a 1; clearing the two 2s
    // first joins every 1 into one group.
    fixture.SetBoard({"1.",
                      "21",
                      "21",
                      "11"});
    const SolverPosition position = PositionOf(fixture);
    ASSERT_FALSE(PlayLargestGroupFirst(position).Complete);

    StoppedClock clock;
    const SolverLine line = Solve(position, {kShortSearch, 1, 1}, clock);
    ASSERT_EQ(line.Moves.size(), 2u);
    EXPECT_EQ(position.Board.At(line.Moves[0].Column, line.Moves[0].Row), 2) << "the 2s first";
    EXPECT_TRUE(line.Complete);
    EXPECT_EQ(line.Total, 3 + 15 + 500);
    EXPECT_TRUE(ReplaysToItsTotal(position, line));
}

TEST(SolverTest, aGameWithOneGroupLeftEndsAfterItAndAFinishedGameHasNoMoves) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int16_t oneBombs;
        size_t moves;
        int32_t total;
        bool complete;
    } const cases[] = {
        {"one group, no one-bomb", {"12", "11"}, 0, 1, 6 - 20, false},
        {"one group and a one-bomb for the lone block", {"12", "11"}, 1, 2, 6 + 500, true},
        {"no group and no one-bomb", {"12", "21"}, 0, 0, -80, false},
    };
    StoppedClock clock;
    for (const Case& c : cases) {
        GameFixture fixture(1, 3);
        fixture.SetBoard(c.rows);
        fixture.state.OneBombs = c.oneBombs;
        const SolverPosition position = PositionOf(fixture);
        const SolverLine line = Solve(position, {kShortSearch, 1, 1}, clock);
        EXPECT_EQ(line.Moves.size(), c.moves) << c.what;
        EXPECT_EQ(line.Total, c.total) << c.what;
        EXPECT_EQ(line.Complete, c.complete) << c.what;
        EXPECT_TRUE(ReplaysToItsTotal(position, line)) << c.what;
    }
}

TEST(SolverTest, theSameSeedAndTimeGiveTheSameLineAlsoOnTwoThreads) {
    StoppedClock clock;
    const SolverPosition position = DealtPosition(1, 5, 11);
    for (const int threads : {1, 2}) {
        const SolverOptions options{kShortSearch, 42, threads};
        const SolverLine first = Solve(position, options, clock);
        EXPECT_EQ(Solve(position, options, clock), first) << threads << " thread(s)";
    }
}

TEST(SolverTest, aSearchStoppedAtOnceOrFromAnotherThreadGivesAWholeLegalLine) {
    StoppedClock clock;
    const SolverPosition position = DealtPosition(2, 4, 5);

    SolverControl stoppedAtOnce;
    stoppedAtOnce.RequestStop();
    const SolverLine first = Solve(position, {60, 1, 1}, clock, &stoppedAtOnce);
    EXPECT_TRUE(ReplaysToItsTotal(position, first));

    // A search of a minute, stopped by another thread once it has a line.
    SolverControl control;
    std::jthread watcher([&] {
        while (!control.BestSoFar()) std::this_thread::yield();
        control.RequestStop();
    });
    const SolverLine stopped = Solve(position, {60, 1, 2}, clock, &control);
    EXPECT_TRUE(ReplaysToItsTotal(position, stopped));
    EXPECT_EQ(control.BestSoFar()->Total, stopped.Total) << "the best so far is what the search returns";
}

TEST(SolverTest, aBackgroundSearchOffersLegalLinesAndStopsWithItsOwner) {
    StoppedClock clock;
    const SolverPosition position = DealtPosition(1, 4, 6);
    std::atomic<bool> started = false;
    std::optional<SolverLine> seen;
    {
        // A search of a minute, given up as soon as it has a line.
        BackgroundSolver solver(position, {60, 1, 1}, clock, [&] { started = true; });
        while (!(seen = solver.BestSoFar())) std::this_thread::yield();
        EXPECT_FALSE(solver.Finished());
    }
    EXPECT_TRUE(started);
    EXPECT_TRUE(ReplaysToItsTotal(position, *seen));

    BackgroundSolver finishing(position, {kShortSearch, 1, 1}, clock);
    while (!finishing.Finished()) std::this_thread::yield();
    EXPECT_TRUE(ReplaysToItsTotal(position, *finishing.BestSoFar()));
}

// A paused search does nothing while a twin that is not paused runs to its
// end; resumed, it ends with the twin's line. Stopping ends it while paused.
TEST(SolverTest, aPausedSearchWaitsUntilResumedAndAStopEndsItWhilePaused) {
    StoppedClock clock;
    const SolverPosition position = DealtPosition(1, 4, 6);
    const SolverOptions options{0.02, 1, 1};
    BackgroundSolver paused(position, options, clock, {}, true);
    BackgroundSolver twin(position, options, clock);
    while (!twin.Finished()) std::this_thread::yield();
    EXPECT_FALSE(paused.Finished());

    paused.Resume();
    while (!paused.Finished()) std::this_thread::yield();
    EXPECT_EQ(paused.BestSoFar(), twin.BestSoFar());

    BackgroundSolver stoppedWhilePaused(position, {60, 1, 1}, clock, {}, true);
    stoppedWhilePaused.Stop();
    while (!stoppedWhilePaused.Finished()) std::this_thread::yield();
    EXPECT_TRUE(ReplaysToItsTotal(position, *stoppedWhilePaused.BestSoFar()));
}

// A search of ten minutes whose beams never pay enough ends after two beams
// past its unconditional work, with a whole line.
TEST(SolverTest, aSearchEndsEarlyOnceWiderBeamsStopPaying) {
    StoppedClock clock;
    const SolverPosition position = DealtPosition(2, 5, 7);
    SolverOptions options{600, 1, 1};
    options.MinGainPerBeam = 1e9;
    options.UnconditionalSeconds = 0.001;
    BackgroundSolver solver(position, options, clock);
    // A guard only: the whole budget would take minutes.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!solver.Finished() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
    ASSERT_TRUE(solver.Finished());
    EXPECT_TRUE(ReplaysToItsTotal(position, *solver.BestSoFar()));
}

}  // namespace
}  // namespace quandrelo::testing
