// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/Hint.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// One pair on a board of lone blocks and no one-bombs: the only move there is.
TEST(HintTest, SuggestsTheMoveThereIsAndNothingOnceTheGameIsOver) {
    GameFixture fixture(1, 4);
    fixture.SetBoard({"121", "212", "133"});
    GameState& state = fixture.state;
    state.OneBombs = 0;
    state.GameInProgress = true;
    StoppedClock clock;

    const auto move = SuggestMove(state, clock, 0.001);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->Row, 3);
    EXPECT_TRUE(move->Column == 2 || move->Column == 3) << move->Column;

    state.GameInProgress = false;
    EXPECT_FALSE(SuggestMove(state, clock, 0.001).has_value());
}

}  // namespace
}  // namespace quandrelo::testing
