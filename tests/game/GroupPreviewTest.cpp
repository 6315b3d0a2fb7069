// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "PlayingBoard.h"
#include "game/GroupPreview.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

TEST(GroupPreviewTest, aGroupScoresTheTriangleOfItsSizeAndALoneBlockHasNone) {
    GameFixture fixture;
    // Columns left to right, rows top first. The 1s at (1,1), (2,1) and (2,2) form one group, the
    // 2s at (3,1) and (3,2) another, and row 3 holds three 3s. The 2 at (1,2) touches only a 1 and
    // a 3.
    fixture.SetBoard({"112",
                      "212",
                      "333"});
    const BoardGrid& board = fixture.state.Board;
    struct {
        int column, row;
        size_t cells;
        int32_t points;
    } const cases[] = {{1, 1, 3, 6}, {3, 1, 2, 3}, {2, 3, 3, 6}};
    for (const auto& c : cases) {
        const auto group = FindGroup(board, c.column, c.row);
        ASSERT_TRUE(group) << c.column << "," << c.row;
        EXPECT_EQ(group->Cells.size(), c.cells);
        EXPECT_EQ(group->Points, c.points);
    }
    EXPECT_FALSE(FindGroup(board, 1, 2)) << "a lone block";
    EXPECT_FALSE(FindGroup(board, 4, 1)) << "outside the board";
}

TEST(GroupPreviewTest, theGameOffersNoPreviewDuringATurnOrAfterTheGame) {
    GameFixture fixture;
    PlayOn(fixture, {"11.", "223"}, 1);
    ASSERT_TRUE(fixture.game.PreviewGroup(1, 1));

    std::optional<GroupPreview> duringTurn;
    // `onPause` runs in the middle of the click's turn, and no preview is given then.
    fixture.fake.onPause = [&](int) { duringTurn = fixture.game.PreviewGroup(1, 2); };
    fixture.Click(1, 1);
    EXPECT_FALSE(duringTurn);

    // Once the game is over, even a group that still stands gets no preview.
    fixture.state.GameInProgress = false;
    EXPECT_FALSE(fixture.game.PreviewGroup(1, 2));
}

}  // namespace
}  // namespace quandrelo::testing
