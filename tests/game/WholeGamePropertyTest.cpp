// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <tuple>
#include <vector>

#include "game/GameRecord.h"
#include "game/SizeTable.h"
#include "support/GamePrinters.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// A second, deliberately plain account of the rules to check whole games
// against: the group by breadth-first flood fill, settling by compacting each
// column and then the row of columns.
using Cell = std::pair<int, int>;

// Breadth-first fill that uses group as its own queue, so next walks the cells in the order they
// were found. seen is indexed column by column from (1, 1). Each neighbour's type is tested first,
// so an off-board neighbour, which AtOrEmpty reports as empty, never reaches seen. The clicked
// cell always holds a block when this is called.
std::vector<Cell> GroupAt(const BoardGrid& board, int column, int row) {
    const uint8_t type = board.At(column, row);
    std::vector<Cell> group{{column, row}};
    std::vector<bool> seen(static_cast<size_t>(board.Width() * board.Height()), false);
    auto index = [&](int c, int r) { return static_cast<size_t>((c - 1) * board.Height() + (r - 1)); };
    seen[index(column, row)] = true;
    for (size_t next = 0; next < group.size(); ++next) {
        const auto [c, r] = group[next];
        const Cell neighbours[] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& [nc, nr] : neighbours)
            if (board.AtOrEmpty(nc, nr) == type && !seen[index(nc, nr)]) {
                seen[index(nc, nr)] = true;
                group.push_back({nc, nr});
            }
    }
    return group;
}

// Row 1 is the top. Each column's blocks are stacked at the bottom in their original order. For
// example, with height 4, blocks at rows 1 and 3 move to rows 3 and 4. target advances only past
// non-empty columns, so the columns after an empty one slide left to close the gap.
BoardGrid Settled(const BoardGrid& board) {
    BoardGrid settled(board.Width(), board.Height());
    int target = 1;
    for (int column = 1; column <= board.Width(); ++column) {
        std::vector<uint8_t> stack;
        for (int row = 1; row <= board.Height(); ++row)
            if (board.At(column, row) != 0) stack.push_back(board.At(column, row));
        if (stack.empty()) continue;
        int row = board.Height() - static_cast<int>(stack.size()) + 1;
        for (uint8_t block : stack) settled.Set(target, row++, block);
        ++target;
    }
    return settled;
}

int BlocksOn(const BoardGrid& board) {
    int blocks = 0;
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) blocks += board.At(column, row) != 0;
    return blocks;
}

// Looking only right and down from each block finds every adjacent equal pair once. AtOrEmpty
// beyond the edge gives an empty cell, which never equals a block's type.
bool HasMove(const BoardGrid& board) {
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) {
            const uint8_t type = board.At(column, row);
            if (type != 0 && (board.AtOrEmpty(column + 1, row) == type || board.AtOrEmpty(column, row + 1) == type))
                return true;
        }
    return false;
}

// No empty cell under a block, and no block right of an empty column.
::testing::AssertionResult IsSettled(const BoardGrid& board) {
    bool emptyColumnSeen = false;
    for (int column = 1; column <= board.Width(); ++column) {
        bool blockSeen = false;
        for (int row = 1; row <= board.Height(); ++row) {
            if (board.At(column, row) != 0)
                blockSeen = true;
            else if (blockSeen)
                return ::testing::AssertionFailure() << "gap under a block in column " << column;
        }
        // A column holding blocks after any empty column means the columns were not packed to the
        // left.
        if (blockSeen && emptyColumnSeen) return ::testing::AssertionFailure() << "column " << column << " not packed";
        emptyColumnSeen = emptyColumnSeen || !blockSeen;
    }
    return ::testing::AssertionSuccess();
}

// Example: size 2, four types, cleared, one one-bomb left, 300 points gives 1 × 2 × 500 × 2 + 300
// + 1000 × 3 − 0 = 5300. Only types 3 to 7 are played, so the leading zeros in typeMultiplier are
// never read.
int32_t ExpectedTotal(int16_t size, int types, bool complete, int remaining, int oneBombs, int32_t points) {
    const int32_t sizeBonus[] = {0, 500, 1000, 2000, 4000, 8000};
    const int32_t typeMultiplier[] = {0, 0, 0, 1, 3, 6, 8, 15};
    const int32_t bonus = complete ? sizeBonus[size] * typeMultiplier[types] : 0;
    return oneBombs * (types - 2) * 500 * size + points + bonus - 20 * remaining;
}

// Plays seeded games to their end on every size with every block count,
// clicking mostly blocks and sometimes any cell in or near the board, and after
// every click compares the game with the plain account above.
TEST(WholeGamePropertyTest, everyTurnMatchesThePlainRulesAndEveryGameEndsScoredRight) {
    constexpr int kGamesPerSetting = 8;
    int completeGames = 0;
    for (int16_t size = 1; size <= 5; ++size) {
        for (uint8_t types = 3; types <= 7; ++types) {
            GameFixture fixture(size, types);
            // The dealing generator and the click chooser are both seeded from the setting, so
            // every run plays the same games and clicks the same cells.
            fixture.fake.generator.seed(static_cast<uint64_t>(size * 10 + types));
            std::mt19937 clicks(static_cast<uint32_t>(size * 100 + types));
            const auto entry = LookUpSize(size);

            // These sums are kept across the setting's eight games and are checked against the
            // lifetime counters after the last one.
            int blockClicks = 0, groupBlocks = 0, gamesWon = 0, blocksLeft = 0, longestGroup = 0;
            int32_t totalOfTotals = 0;
            for (int gameNumber = 1; gameNumber <= kGamesPerSetting; ++gameNumber) {
                SCOPED_TRACE("size " + std::to_string(size) + ", " + std::to_string(types) + " types, game " +
                             std::to_string(gameNumber));
                fixture.game.NewGame();
                ASSERT_EQ(fixture.state.Board.Width(), entry->Width);
                // The game's record, replayed turn by turn with the bare rules.
                Replay replay = StartReplay(fixture.state.Record.Code);
                ASSERT_EQ(replay.Board, fixture.state.Board);
                int32_t points = 0;
                for (int turn = 1; fixture.state.GameInProgress; ++turn) {
                    const BoardGrid before = fixture.state.Board;
                    const LifetimeCounters countersBefore = fixture.counters;
                    const int16_t oneBombsBefore = fixture.state.OneBombs;
                    const int32_t scoreBefore = fixture.state.Score;
                    int column, row;
                    // Four clicks in five land on a random block. A running game always has blocks
                    // left, so the pick cannot come from an empty list. The remaining clicks pick
                    // any cell from −1 to two past the edge, which includes empty and off-board
                    // cells.
                    if (clicks() % 5 != 0) {
                        std::vector<Cell> blocks;
                        for (int c = 1; c <= before.Width(); ++c)
                            for (int r = 1; r <= before.Height(); ++r)
                                if (before.At(c, r) != 0) blocks.push_back({c, r});
                        std::tie(column, row) = blocks[clicks() % blocks.size()];
                    } else {
                        column = std::uniform_int_distribution<int>(-1, entry->Width + 2)(clicks);
                        row = std::uniform_int_distribution<int>(-1, entry->Height + 2)(clicks);
                    }
                    fixture.fake.events.clear();

                    fixture.game.ClickCell(column, row);

                    // Empty and off-board cells are not counted, draw nothing, and leave the
                    // board, counters and score alone.
                    if (before.AtOrEmpty(column, row) == 0) {
                        ASSERT_TRUE(fixture.fake.events.empty()) << "turn " << turn;
                        ASSERT_EQ(fixture.state.Board, before) << "turn " << turn;
                        ASSERT_EQ(fixture.counters, countersBefore) << "turn " << turn;
                        ASSERT_EQ(fixture.state.Score, scoreBefore) << "turn " << turn;
                        continue;
                    }

                    ++blockClicks;
                    BoardGrid expected = before;
                    int16_t oneBombs = oneBombsBefore;
                    const std::vector<Cell> group = GroupAt(before, column, row);
                    const int n = static_cast<int>(group.size());
                    // A group of n scores n(n + 1) / 2, so six blocks give 21, and the streak
                    // becomes n.
                    if (n >= 2) {
                        for (const auto& [c, r] : group) expected.Set(c, r, 0);
                        points += n * (n + 1) / 2;
                        groupBlocks += n;
                        longestGroup = std::max(longestGroup, n);
                        ASSERT_EQ(fixture.state.Click.Streak, n) << "turn " << turn;
                    } else {
                        // A lone block is removed only while one-bombs remain; otherwise the board
                        // stays as it was. Either way the streak goes back to 0.
                        if (oneBombs > 0) {
                            expected.Set(column, row, 0);
                            --oneBombs;
                        }
                        ASSERT_EQ(fixture.state.Click.Streak, 0) << "turn " << turn;
                    }
                    expected = Settled(expected);
                    const auto& recorded = fixture.state.Record.Turns;
                    // The record grows by one turn only when the board changed. A lone block
                    // clicked with no one-bombs left adds nothing, even though ClearTimes still
                    // counts it.
                    ASSERT_EQ(recorded.size(), static_cast<size_t>(replay.TurnsPlayed) + (expected != before))
                        << "turn " << turn << ": only turns that change the board are recorded";
                    if (expected != before) {
                        ASSERT_EQ(recorded.back(), RecordedTurn::Click(column, row));
                        ASSERT_TRUE(PlayRecordedTurn(replay, fixture.state.Record.Code, recorded.back())) << replay.Error;
                        ASSERT_EQ(replay.Board, expected) << "turn " << turn;
                    }
                    ASSERT_TRUE(IsSettled(fixture.state.Board)) << "turn " << turn;
                    ASSERT_EQ(fixture.state.Board, expected) << "turn " << turn;
                    ASSERT_EQ(fixture.state.OneBombs, oneBombs) << "turn " << turn;

                    const int remaining = BlocksOn(expected);
                    const bool complete = remaining == 0;
                    // The game ends when the board is cleared, or when no two equal blocks touch
                    // and no one-bomb is left to take a lone one.
                    const bool over = complete || (!HasMove(expected) && oneBombs == 0);
                    ASSERT_EQ(fixture.state.GameInProgress, !over) << "turn " << turn;
                    if (!over) {
                        // While the game runs, the score is just the sum of group points; the
                        // bonuses and the remainder charge come only at the end.
                        ASSERT_EQ(fixture.state.Score, points) << "turn " << turn;
                        continue;
                    }
                    const int32_t total = ExpectedTotal(size, types, complete, remaining, oneBombs, points);
                    ASSERT_EQ(fixture.state.Score, total);
                    ASSERT_FALSE(fixture.fake.results.empty());
                    EXPECT_EQ(fixture.fake.results.back().Complete, complete);
                    EXPECT_EQ(fixture.fake.results.back().Remaining, remaining);
                    EXPECT_EQ(fixture.fake.results.back().ClearedPoints, points);
                    EXPECT_EQ(fixture.fake.results.back().Total, total);
                    ASSERT_TRUE(replay.Result.has_value());
                    GameResult replayed = *replay.Result;
                    // The replay cannot know the high scores' answer, so it is copied over before
                    // the whole results are compared.
                    replayed.NewGameOffered = fixture.fake.results.back().NewGameOffered;  // the high scores' say
                    EXPECT_EQ(replayed, fixture.fake.results.back());
                    // And the record, written out and read back, replays to the same end.
                    const GameRecordReading read = ParseGameRecord(FormatGameRecord(fixture.state.Record));
                    ASSERT_TRUE(read.Record) << read.Error;
                    const Replay whole = ReplayGameRecord(*read.Record);
                    EXPECT_TRUE(whole.Legal()) << whole.Error;
                    EXPECT_EQ(whole.Board, fixture.state.Board);
                    ASSERT_TRUE(whole.Result.has_value());
                    EXPECT_EQ(whole.Result->Total, total);
                    gamesWon += complete;
                    blocksLeft += remaining;
                    totalOfTotals += total;
                }
            }
            const LifetimeCounters& counters = fixture.counters;
            EXPECT_EQ(counters.GamesStarted, kGamesPerSetting);
            EXPECT_EQ(counters.GamesCompleted, kGamesPerSetting);
            EXPECT_EQ(counters.GamesWon, gamesWon);
            EXPECT_EQ(counters.BlocksLeft, blocksLeft);
            EXPECT_EQ(counters.TotalGameScore, totalOfTotals);
            // Every click on a block is counted, lone ones included, but BlocksCleared counts only
            // blocks taken in groups, not those removed by one-bombs.
            EXPECT_EQ(counters.ClearTimes, blockClicks);
            EXPECT_EQ(counters.BlocksCleared, groupBlocks);
            EXPECT_EQ(counters.LongestStreak, longestGroup);
            completeGames += gamesWon;
        }
    }
    // Without at least one cleared board, the size-and-type bonus in ExpectedTotal would never be
    // checked.
    EXPECT_GT(completeGames, 0) << "the seeds should clear some boards completely";
}

}  // namespace
}  // namespace quandrelo::testing
