// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// One parameter set: the number of type-1 blocks in the clicked group, and the sound expected
// after them. The cases put the change from "clear" to "streak" between a group of 19 and a group
// of 20.
struct GroupCase {
    int size;
    const char* closingSound;
};

// gtest calls this to name each parameter in its output, so a failing case reads "group of 20"
// instead of raw bytes. The closing sound is left out because the size alone tells the cases
// apart.
void PrintTo(const GroupCase& c, std::ostream* out) { *out << "group of " << c.size; }

class GroupScoringTest : public ::testing::TestWithParam<GroupCase> {};

// A top row of n blocks of type 1 over a row of 3s; a pair of 2s keeps a
// move on the board so the game does not end and replace the score.
TEST_P(GroupScoringTest, theNthBlockOfAClickScoresNPoints) {
    const GroupCase& c = GetParam();
    GameFixture fixture;
    // For size 3 the rows are "11122" over "33333": the group fills columns 1 to size of row 1,
    // and the two extra columns hold the pair.
    const std::string top = std::string(static_cast<size_t>(c.size), '1') + "22";
    PlayOn(fixture, {top, std::string(top.size(), '3')}, 2);
    // Preset above the small groups and below the large ones, so the sizes 2 and 3 check that the
    // counter is kept and the sizes 10 to 20 check that it is raised.
    fixture.counters.LongestStreak = 5;

    // Clicks the rightmost block of the group, so the walk has to go left to reach the rest.
    fixture.Click(c.size, 1);

    // Block n of a click scores n points, so a group of 3 gives 1+2+3 = 6 and a group of 20 gives
    // 210.
    EXPECT_EQ(fixture.state.Score, c.size * (c.size + 1) / 2);
    EXPECT_EQ(fixture.state.Click.Streak, c.size);
    EXPECT_EQ(fixture.state.OneBombs, 2);
    EXPECT_EQ(fixture.counters.ClearTimes, 1);
    EXPECT_EQ(fixture.counters.BlocksCleared, c.size);
    EXPECT_EQ(fixture.counters.LongestStreak, std::max(5, c.size)) << "never lowered";
    EXPECT_EQ(fixture.fake.Count("sound:block"), c.size);
    EXPECT_EQ(fixture.fake.EventsStartingWith("sprite:clear").size(), static_cast<size_t>(c.size));
    // Each cleared block gets its own 25 ms pause, and the closing sound comes after them.
    EXPECT_EQ(fixture.fake.Count("pause:25"), c.size);
    EXPECT_EQ(fixture.fake.Count(std::string("sound:") + c.closingSound), 1);
    // Exactly one closing sound plays, whichever kind the group size chose.
    EXPECT_EQ(fixture.fake.Count("sound:clear") + fixture.fake.Count("sound:streak"), 1);
    EXPECT_TRUE(fixture.state.GameInProgress);
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupScoringTest,
                         ::testing::Values(GroupCase{2, "clear"}, GroupCase{3, "clear"}, GroupCase{10, "clear"},
                                           GroupCase{19, "clear"}, GroupCase{20, "streak"}));

TEST(ClickTest, aGroupIsClearedDepthFirstLeftRightUpDown) {
    GameFixture fixture;
    PlayOn(fixture,
           {"223",
            "113",
            "414"},
           1);

    // From (2,2) the walk tries left first and reaches (1,2), where every other neighbour is
    // another type. It then returns and goes down to (2,3). That gives the order in the expected
    // events.
    fixture.Click(2, 2);

    const std::vector<std::string> expected = {
        "sound:block", "sprite:clear@2,2", "pause:25",
        "sound:block", "sprite:clear@1,2", "pause:25",
        "sound:block", "sprite:clear@2,3", "pause:25",
        "sound:clear", "pause:200",        "draw"};
    EXPECT_EQ(fixture.fake.events, expected);
    EXPECT_EQ(fixture.state.Score, 6);
    // Blocks fall into the cleared cells of their own column. Column 2 loses both of its 1s, so
    // its 2 drops to the bottom row.
    const std::vector<std::string> settled = {"..3", "2.3", "424"};
    EXPECT_EQ(fixture.BoardRows(), settled);
}

// From the top middle the walk goes left first and follows the ring all the way
// round, so the top-right block, right next to the clicked one, comes last.
TEST(ClickTest, theWalkFollowsOneBranchToItsEndBeforeTryingTheNextNeighbour) {
    GameFixture fixture;
    PlayOn(fixture,
           {"111",
            "121",
            "111"},
           1);

    // The centre 2 blocks every short cut, so after going left the walk can only follow the ring
    // down, across and up. The eight blocks score 1+...+8 = 36.
    fixture.Click(2, 1);

    const std::vector<std::string> expected = {"sprite:clear@2,1", "sprite:clear@1,1", "sprite:clear@1,2",
                                               "sprite:clear@1,3", "sprite:clear@2,3", "sprite:clear@3,3",
                                               "sprite:clear@3,2", "sprite:clear@3,1"};
    EXPECT_EQ(fixture.fake.EventsStartingWith("sprite:"), expected);
    EXPECT_EQ(fixture.state.Score, 36);
    // Columns 1 and 3 are emptied, so column 2's lone 2 slides left into column 1 after it falls
    // to the bottom.
    const std::vector<std::string> settled = {"...", "...", "2.."};
    EXPECT_EQ(fixture.BoardRows(), settled);
}

TEST(ClickTest, anIsolatedBlockSpendsAOneBombAndTheBlockAboveFallsIntoTheGap) {
    GameFixture fixture;
    PlayOn(fixture,
           {"433",
            "121",
            "212"},
           2);
    // The streak is preset to 7 so the check below shows that a one-bomb resets it to 0.
    fixture.state.Click.Streak = 7;

    // The clicked 2 has a 1, 1, 3 and 1 around it, so it is isolated. With one-bombs left it is
    // bombed, which takes one one-bomb and scores nothing.
    fixture.Click(2, 2);

    const std::vector<std::string> expected = {"sprite:bomb@2,2", "pause:40", "sound:bomb", "pause:200", "draw"};
    EXPECT_EQ(fixture.fake.events, expected);
    const std::vector<std::string> settled = {"4.3", "131", "212"};
    EXPECT_EQ(fixture.BoardRows(), settled);
    EXPECT_EQ(fixture.state.OneBombs, 1);
    EXPECT_EQ(fixture.state.Score, 0);
    EXPECT_EQ(fixture.state.Click.Streak, 0);
    // A one-bomb counts as a clear in ClearTimes but adds nothing to BlocksCleared.
    EXPECT_EQ(fixture.counters.ClearTimes, 1);
    EXPECT_EQ(fixture.counters.BlocksCleared, 0);
    EXPECT_EQ(fixture.counters.LongestStreak, 0);
}

TEST(ClickTest, anIsolatedBlockWithoutOneBombsShowsTheSkullAndLeavesTheBoard) {
    GameFixture fixture;
    const std::vector<std::string> board = {"433", "121", "212"};
    PlayOn(fixture, board, 0);

    fixture.Click(2, 2);

    // With no one-bombs the skull and buzz replace the bomb. The turn still ends with the usual
    // 200 ms pause and redraw.
    const std::vector<std::string> expected = {"sprite:skull@2,2", "sound:buzz", "pause:50", "pause:200", "draw"};
    EXPECT_EQ(fixture.fake.events, expected);
    EXPECT_EQ(fixture.BoardRows(), board);
    EXPECT_EQ(fixture.state.OneBombs, 0);
    EXPECT_EQ(fixture.counters.ClearTimes, 1);
    EXPECT_EQ(fixture.counters.BlocksCleared, 0);
    EXPECT_TRUE(fixture.state.GameInProgress) << "the two 3s still make a move";
}

// However a window system delivers events, a release that arrives while a
// turn is still being played is not a second turn: otherwise two clicks could
// both pass the one-bomb test and spend one more one-bomb than there is.
TEST(ClickTest, aReleaseArrivingDuringATurnIsIgnored) {
    GameFixture fixture;
    PlayOn(fixture, {"1234", "2341"}, 1);
    // The hook fires at the first pause inside the turn and clicks a second isolated block. It
    // clears itself first so it fires only once.
    fixture.fake.onPause = [&](int) {
        fixture.fake.onPause = nullptr;
        fixture.Click(4, 2);
    };

    // Both (1,2) and (4,2) are isolated, and there is only one one-bomb. That is why a second turn
    // would show up as OneBombs going below zero.
    fixture.Click(1, 2);

    EXPECT_EQ(fixture.state.OneBombs, 0);
    EXPECT_EQ(fixture.fake.EventsStartingWith("sprite:"), std::vector<std::string>{"sprite:bomb@1,2"});
    EXPECT_EQ(fixture.counters.ClearTimes, 1);
    const std::vector<std::string> settled = {".234", "1341"};
    EXPECT_EQ(fixture.BoardRows(), settled) << "the second isolated block is still there";
}

TEST(ClickTest, blocksTouchingOnlyAtACornerAreNotConnected) {
    GameFixture fixture;
    PlayOn(fixture,
           {"12",
            "21"},
           1);

    // The 1 at (2,2) shares only a corner with (1,1), so (1,1) counts as isolated and is bombed.
    fixture.Click(1, 1);

    EXPECT_EQ(fixture.fake.EventsStartingWith("sprite:"), std::vector<std::string>{"sprite:bomb@1,1"});
    const std::vector<std::string> settled = {".2", "21"};
    EXPECT_EQ(fixture.BoardRows(), settled);
}

// Only the clicked block is tested for being isolated: the end block of a
// chain, whose one same-type neighbour has just gone, still goes with it.
TEST(ClickTest, blocksReachedByTheWalkAreNeverTreatedAsIsolated) {
    GameFixture fixture;
    PlayOn(fixture,
           {"2111",
            "3343"},
           0);

    // With no one-bombs, a lone-block test on (4,1) would have played the buzz. The walk reaches
    // (4,1) from (3,1) and clears it without a test.
    fixture.Click(2, 1);

    EXPECT_EQ(fixture.fake.EventsStartingWith("sprite:"),
              (std::vector<std::string>{"sprite:clear@2,1", "sprite:clear@3,1", "sprite:clear@4,1"}));
    EXPECT_EQ(fixture.fake.Count("sound:bomb") + fixture.fake.Count("sound:buzz"), 0);
}

TEST(ClickTest, clicksThatHitNoBlockOfARunningGameChangeNothing) {
    // The cell at column 3, row 1 is empty. Coordinates start at 1, so 0 and negative values lie
    // off the board.
    const std::vector<std::string> board = {"11.", "223"};  // 3 columns, 2 rows
    struct {
        const char* what;
        int column;
        int row;
        bool gameInProgress;
    } const cases[] = {
        {"column right of the board", 4, 1, true},
        {"row below the board", 1, 3, true},
        {"column 0", 0, 1, true},
        {"row 0", 1, 0, true},
        {"negative cell", -1, -1, true},
        {"far outside", 500, 500, true},
        {"empty cell", 3, 1, true},
        {"game over", 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture;
        PlayOn(fixture, board, 1);
        fixture.state.GameInProgress = c.gameInProgress;
        // The streak and score are preset to values that are not zero, so any reset or change
        // shows up.
        fixture.state.Click.Streak = 7;
        fixture.state.Score = 40;
        const LifetimeCounters countersBefore = fixture.counters;

        fixture.game.ClickCell(c.column, c.row);

        // Not even the redraw or a pause is recorded, so a miss plays no turn at all.
        EXPECT_TRUE(fixture.fake.events.empty());
        EXPECT_EQ(fixture.BoardRows(), board);
        EXPECT_EQ(fixture.state.Click.Streak, 7);
        EXPECT_EQ(fixture.state.Score, 40);
        EXPECT_EQ(fixture.state.OneBombs, 1);
        EXPECT_EQ(fixture.counters, countersBefore);
    }
}

TEST(ClickTest, theLargestBoardClearsAsOneGroupOfEveryCell) {
    GameFixture fixture(5, 4);
    // The fixture's size 5 board is 42 columns by 28 rows, which gives 1176 cells, all of type 1.
    PlayOn(fixture, std::vector<std::string>(28, std::string(42, '1')), 4);

    fixture.Click(1, 1);

    EXPECT_EQ(fixture.state.Click.Streak, 1176);
    EXPECT_EQ(fixture.counters.BlocksCleared, 1176);
    EXPECT_EQ(fixture.counters.LongestStreak, 1176);
    const std::vector<std::string> sprites = fixture.fake.EventsStartingWith("sprite:clear");
    EXPECT_EQ(sprites.size(), 1176u);
    // There are as many distinct sprite events as cells, so no cell is cleared twice even though
    // the walk can reach cells by more than one path.
    EXPECT_EQ(std::set<std::string>(sprites.begin(), sprites.end()).size(), 1176u) << "every cell exactly once";
    EXPECT_EQ(fixture.fake.Count("sound:streak"), 1);
    ASSERT_EQ(fixture.fake.results.size(), 1u);
    // 1176 blocks score 1+...+1176 = 1176 × 1177 / 2 = 692076 points.
    EXPECT_EQ(fixture.fake.results[0].ClearedPoints, 1176 * 1177 / 2);
    EXPECT_TRUE(fixture.fake.results[0].Complete);
}

}  // namespace
}  // namespace quandrelo::testing
