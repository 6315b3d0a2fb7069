/*
 * Checks that clicking one block of a two-block group in a running game scores three points, the
 * triangle of two.
 */
#include <gtest/gtest.h>

#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

TEST(GameTest, aGroupOfTwoScoresThreePoints) {
    GameFixture fixture;
    fixture.SetBoard({"11", "23"});
    fixture.state.GameInProgress = true;
    fixture.state.OneBombs = 2;
    fixture.Click(1, 1);
    EXPECT_EQ(fixture.state.Score, 3);
}

}  // namespace
}  // namespace quandrelo::testing
