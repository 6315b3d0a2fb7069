// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "game/GameResult.h"
#include "game/SizeTable.h"
#include "support/GamePrinters.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// What happened after the turn's own redraw, which follows the 200 ms pause.
std::vector<std::string> EventsAfterTheTurn(const RecordingPorts& fake) {
    // Returns nothing when no 200 ms pause was recorded. Otherwise it skips that pause and the
    // draw that follows it.
    auto pause = std::find(fake.events.begin(), fake.events.end(), "pause:200");
    if (pause == fake.events.end()) return {};
    return std::vector<std::string>(pause + 2, fake.events.end());
}

// The end steps in order when no hook gets in the way.
const std::vector<std::string> kGameOverSteps = {"submit", "draw", "results", "high-score-check", "save"};

struct EndCase {
    const char* what;
    int16_t size;
    uint8_t types;
    std::string bottomRow;  // clicking column 1 clears the pair "11" at its start
    int16_t oneBombs;
    int32_t scoreBeforeClick;
    GameResult expected;
};

// Builds an expected result from positional values in field order, so each case fits on one line.
// NewGameOffered is derived from the total, not passed in.
GameResult Result(bool complete, int16_t remaining, int32_t blocksCleared, int32_t clearedPoints,
                  int32_t remainingPoints, int32_t completeBonus, int32_t bonusPoints, int16_t oneBombs,
                  int32_t oneBombValue, int32_t oneBombPoints, int32_t total) {
    GameResult result;
    result.Complete = complete;
    result.Remaining = remaining;
    result.BlocksCleared = blocksCleared;
    result.ClearedPoints = clearedPoints;
    result.RemainingPoints = remainingPoints;
    result.CompleteBonus = completeBonus;
    result.BonusPoints = bonusPoints;
    result.OneBombs = oneBombs;
    result.OneBombValue = oneBombValue;
    result.OneBombPoints = oneBombPoints;
    result.Total = total;
    result.NewGameOffered = total <= 0;  // the high-score tables are empty: any positive total enters
    return result;
}

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.what; }

class GameEndingTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(GameEndingTest, theLastTurnScoresTheGameCountsItAndRunsTheEndSequence) {
    const EndCase& c = GetParam();
    // The size table gives the board's width and height. The click below is on the bottom row,
    // whose number is the height.
    const auto size = LookUpSize(c.size);
    GameFixture fixture(c.size, c.types);
    PlayOn(fixture, BoardWithBottomRow(size->Width, size->Height, c.bottomRow), c.oneBombs);
    fixture.state.Score = c.scoreBeforeClick;
    // Counters are preset to values that are not zero, so the checks tell an increment apart from
    // a fresh value.
    fixture.counters.GamesCompleted = 4;
    fixture.counters.GamesWon = 2;
    fixture.counters.BlocksLeft = 10;
    fixture.counters.TotalGameScore = 1000;

    fixture.Click(1, size->Height);

    ASSERT_EQ(fixture.fake.results.size(), 1u);
    EXPECT_EQ(fixture.fake.results[0], c.expected);
    EXPECT_FALSE(fixture.state.GameInProgress);
    // Once the game ends, the shown score is replaced by the total.
    EXPECT_EQ(fixture.state.Score, c.expected.Total);
    EXPECT_EQ(fixture.counters.GamesCompleted, 5);
    EXPECT_EQ(fixture.counters.GamesWon, c.expected.Complete ? 3 : 2);
    EXPECT_EQ(fixture.counters.BlocksLeft, 10 + c.expected.Remaining);
    EXPECT_EQ(fixture.counters.TotalGameScore, 1000 + c.expected.Total);
    EXPECT_EQ(EventsAfterTheTurn(fixture.fake), kGameOverSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GameEndingTest,
    ::testing::Values(
        EndCase{"complete Medium game with 4 types and 2 one-bombs left", 2, 4, "11", 2, 14997,
                Result(true, 0, 216, 15000, 0, 3000, 3000, 2, 2000, 4000, 22000)},
        EndCase{"incomplete Small game with 3 types and 5 blocks left", 1, 3, "1123232", 0, 797,
                Result(false, 5, 91, 800, -100, 500, 0, 0, 500, 0, 700)},
        EndCase{"incomplete game whose penalty exceeds its points", 1, 3, "112323232323", 0, 0,
                Result(false, 10, 86, 3, -200, 500, 0, 0, 500, 0, -197)},
        EndCase{"complete GIGANTIC game with 7 types and every one-bomb left", 5, 7, "11", 7, 0,
                Result(true, 0, 1176, 3, 0, 120000, 120000, 7, 12500, 87500, 207503)}));

TEST(GameEndBonusTest, theCompleteBonusAndOneBombValueFollowSizeAndBlockCount) {
    const int32_t sizeBonus[] = {0, 500, 1000, 2000, 4000, 8000};
    const int32_t typeMultiplier[] = {0, 0, 0, 1, 3, 6, 8, 15};
    for (int16_t size = 1; size <= 5; ++size)
        for (int types = 3; types <= 7; ++types) {
            SCOPED_TRACE(std::to_string(size) + " " + std::to_string(types));
            // The arguments in order are complete, blocks remaining, size, types, width, height,
            // score and one-bombs. An incomplete game leaves BonusPoints at 0 but still reports
            // the bonus.
            const GameResult result = ComputeResult(false, 1, size, types, 10, 10, 0, 0);
            EXPECT_EQ(result.CompleteBonus, sizeBonus[size] * typeMultiplier[types]);
            EXPECT_EQ(result.BonusPoints, 0);
            EXPECT_EQ(result.OneBombValue, (types - 2) * 500 * size);
        }
}

// A score held at either end of its counter gives a total held there too.
TEST(GameEndBonusTest, theTotalSaturatesAtTheCountersEnds) {
    constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int32_t kHighest = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(ComputeResult(false, 1000, 5, 7, 42, 28, kLowest, 0).Total, kLowest);
    EXPECT_EQ(ComputeResult(true, 0, 5, 7, 42, 28, kHighest, 7).Total, kHighest);
    // The score stays inside the range here: kLowest + 1000 minus 10 × 20 gives kLowest + 800.
    EXPECT_EQ(ComputeResult(false, 10, 1, 3, 12, 8, kLowest + 1000, 0).Total, kLowest + 800);
}

TEST(GameEndTest, noMovesWithOneBombsLeftGoesOnUntilTheyAreSpent) {
    GameFixture fixture(1, 3);
    PlayOn(fixture, BoardWithBottomRow(12, 8, "11232"), 1);

    // The pair goes and "232" is left, all isolated, but one one-bomb remains, so the game goes
    // on. The second click bombs the first 2 and leaves "32" with no one-bombs, so the game ends
    // with 2 blocks left.
    fixture.Click(1, 8);
    EXPECT_TRUE(fixture.state.GameInProgress) << "only isolated blocks, but a one-bomb left";
    EXPECT_TRUE(fixture.fake.results.empty());

    fixture.Click(1, 8);
    EXPECT_FALSE(fixture.state.GameInProgress);
    ASSERT_EQ(fixture.fake.results.size(), 1u);
    EXPECT_FALSE(fixture.fake.results[0].Complete);
    EXPECT_EQ(fixture.fake.results[0].Remaining, 2);
}

TEST(GameEndTest, newGameIsHiddenOnlyForATotalThatEntersTheHighScores) {
    struct {
        int32_t tenthScore;
        bool boardHoldsRank1WithTheSameTotal;
        bool newGameOffered;
    } const cases[] = {{21999, false, false}, {22000, false, true}, {21999, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tenthScore);
        SCOPED_TRACE(c.boardHoldsRank1WithTheSameTotal);
        GameFixture fixture(2, 4);
        // Ranks 1 to 9 of table 2 are filled high, so only the tenth score decides whether 22000
        // gets in. A tie with it does not.
        for (int rank = 1; rank <= 9; ++rank) fixture.highScores.At(rank, 2).Score = 100000;
        fixture.highScores.At(10, 2).Score = c.tenthScore;
        PlayOn(fixture, BoardWithBottomRow(18, 12, "11"), 2);
        fixture.state.Score = 14997;
        if (c.boardHoldsRank1WithTheSameTotal)
            fixture.highScores.At(1, 2) = {"before", 22000, FormatBoardCode(fixture.state.Record.Code)};

        fixture.Click(1, 12);

        ASSERT_EQ(fixture.fake.results.size(), 1u);
        EXPECT_EQ(fixture.fake.results[0].Total, 22000);
        EXPECT_EQ(fixture.fake.results[0].NewGameOffered, c.newGameOffered);
    }
}

TEST(GameEndTest, newGameFromTheResultsWindowStartsBeforeTheHighScoreCheck) {
    GameFixture fixture(2, 4);
    PlayOn(fixture, BoardWithBottomRow(18, 12, "11"), 2);
    fixture.state.Score = 14997;
    // Starting a new game from the results step runs the new game's save, window sizing, redraw
    // and sound before the high-score check. The check then sees the new game's score of 0.
    fixture.fake.onResults = [&](const GameResult&) { fixture.game.NewGame(); };
    int32_t scoreSeenByHighScoreCheck = -1;
    bool gameRunningAtHighScoreCheck = false;
    fixture.fake.onHighScoreCheck = [&] {
        scoreSeenByHighScoreCheck = fixture.state.Score;
        gameRunningAtHighScoreCheck = fixture.state.GameInProgress;
    };

    fixture.Click(1, 12);

    EXPECT_EQ(scoreSeenByHighScoreCheck, 0);
    EXPECT_TRUE(gameRunningAtHighScoreCheck);
    const std::vector<std::string> expected = {"submit",        "draw",             "results", "save",
                                               "size-window",   "scale-background", "draw",
                                               "sound:newgame", "high-score-check", "save"};
    EXPECT_EQ(EventsAfterTheTurn(fixture.fake), expected);
    EXPECT_EQ(fixture.counters.GamesStarted, 1);
    EXPECT_EQ(fixture.counters.GamesCompleted, 1);
}

// Only the send's failure is an upload failure. Any other step that fails is
// told as what it is, and whatever it throws, the rest of the end still runs
// and nothing escapes the turn.
TEST(GameEndTest, aFailingStepIsReportedAsWhatItIsAndTheRestStillRuns) {
    // Each case breaks one step before the click, then compares the end steps and the rules
    // messages sent.
    struct {
        const char* what;
        std::function<void(RecordingPorts&)> breakIt;
        std::vector<std::string> expected;
        std::vector<RulesMessage> messages;
    } const cases[] = {
        {"the send fails", [](RecordingPorts& fake) { fake.submitSucceeds = false; },
         {"submit", "upload-failure", "draw", "results", "high-score-check", "save"},
         {}},
        {"the send throws", [](RecordingPorts& fake) { fake.onSubmit = [] { throw std::runtime_error("no socket"); }; },
         {"submit", "upload-failure", "draw", "results", "high-score-check", "save"},
         {}},
        {"the results window throws",
         [](RecordingPorts& fake) {
             fake.onResults = [](const GameResult&) { throw std::runtime_error("no window"); };
         },
         {"submit", "draw", "results", "message:game-over-step-failed", "high-score-check", "save"},
         {{RulesMessage::Kind::GameOverStepFailed, GameOverStep::ShowingResults, "no window"}}},
        {"the high-score check throws something that is no exception",
         [](RecordingPorts& fake) { fake.onHighScoreCheck = [] { throw 42; }; },
         {"submit", "draw", "results", "high-score-check", "message:game-over-step-failed", "save"},
         {{RulesMessage::Kind::GameOverStepFailed, GameOverStep::PlacingHighScore, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture(1, 3);
        PlayOn(fixture, BoardWithBottomRow(12, 8, "11"), 0);
        c.breakIt(fixture.fake);

        EXPECT_NO_THROW(fixture.Click(1, 8));

        EXPECT_EQ(EventsAfterTheTurn(fixture.fake), c.expected);
        EXPECT_EQ(fixture.fake.rulesMessages, c.messages);
        EXPECT_FALSE(fixture.state.GameInProgress);
        EXPECT_EQ(fixture.counters.GamesCompleted, 1);
    }
}

TEST(GameEndTest, countersAtTheirLimitsStayThere) {
    // Every counter is at the largest value its type holds. The sixth is a 16-bit count.
    constexpr LifetimeCounters kAllAtMaximum{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX,
                                             INT32_MAX, INT16_MAX, INT32_MAX, INT32_MAX};
    struct {
        const char* what;
        std::string bottomRow;
        int32_t scoreBeforeClick;
        LifetimeCounters before;
        LifetimeCounters after;
    } const cases[] = {
        {"complete game", "11", 0, kAllAtMaximum, kAllAtMaximum},
        {"incomplete game", "1123", 1000, kAllAtMaximum, kAllAtMaximum},
        {"negative total", "112323232323", 0, {0, 0, 0, 0, 0, 0, 0, INT32_MIN}, {0, 1, 0, 2, 1, 2, 10, INT32_MIN}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture(1, 3);
        PlayOn(fixture, BoardWithBottomRow(12, 8, c.bottomRow), 0);
        fixture.state.Score = c.scoreBeforeClick;
        fixture.counters = c.before;

        fixture.Click(1, 8);

        ASSERT_FALSE(fixture.state.GameInProgress);
        EXPECT_EQ(fixture.counters, c.after);
    }
}

}  // namespace
}  // namespace quandrelo::testing
