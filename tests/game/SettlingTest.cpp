// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

using Rows = std::vector<std::string>;

// Keeps a picture of the board at every redraw, so each animated pass can be seen.
class FrameKeepingView final : public BoardView {
public:
    // Holds the fixture by reference, so the fixture must outlive the view.
    explicit FrameKeepingView(const GameFixture& fixture) : fixture_(fixture) {}
    // Each redraw keeps a snapshot of the board rows, one per animated pass.
    void DrawBoard() override { frames.push_back(fixture_.BoardRows()); }
    // Sprites, window sizing and background scaling draw no board, so they are ignored.
    void DrawSpriteOnCell(Sprite, int, int) override {}
    void SizeBoardWindow() override {}
    void ScaleBackground() override {}
    std::vector<Rows> frames;

private:
    const GameFixture& fixture_;
};

// Selects whether a case runs DropBlocks or ShiftColumns.
enum class Stage { Drop, Shift };

struct SettleCase {
    const char* what;
    Stage stage;
    Rows before;
    Rows after;
    int passes;                // each pass is drawn when animating, the last one (which moves nothing) too
    std::vector<Rows> frames;  // the boards drawn pass by pass, where the steps matter
};

// Names each parameterised case by its description in gtest output.
void PrintTo(const SettleCase& c, std::ostream* out) { *out << c.what; }

class SettlingTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettlingTest, movesOneStepPerPassAndDrawsEveryPassOnlyWhenAnimating) {
    const SettleCase& c = GetParam();
    // Each case runs both animated and still, and both must settle to the same board.
    for (const bool animate : {true, false}) {
        SCOPED_TRACE(animate ? "animated" : "still");
        GameFixture fixture;
        fixture.SetBoard(c.before);
        fixture.options.Animate = animate;
        FrameKeepingView view(fixture);
        GamePorts ports = fixture.fake.Ports();
        ports.View = &view;
        Game game(fixture.state, fixture.options, fixture.counters, fixture.highScores, ports);

        if (c.stage == Stage::Drop)
            game.DropBlocks();
        else
            game.ShiftColumns();

        EXPECT_EQ(fixture.BoardRows(), c.after);
        // Without animation no pass is drawn at all, not even the final one.
        if (!animate) {
            EXPECT_TRUE(view.frames.empty());
            continue;
        }
        EXPECT_EQ(view.frames.size(), static_cast<size_t>(c.passes));
        // Cases with no frames listed check only how many passes were drawn.
        if (!c.frames.empty()) {
            EXPECT_EQ(view.frames, c.frames);
        }
    }
}

// In the first case, pass 1 moves the 2 down into the bottom gap and the 1 down one row. Pass 2
// moves the 1 onto the 2, and pass 3 moves nothing, which makes 3 passes. A shift of an empty
// board takes no pass, while a drop of one takes one.
INSTANTIATE_TEST_SUITE_P(
    Boards, SettlingTest,
    ::testing::Values(
        SettleCase{"gaps between and under the blocks close from the bottom", Stage::Drop,
                   {"1", ".", "2", "."}, {".", ".", "1", "2"}, 3,
                   {{".", "1", ".", "2"}, {".", ".", "1", "2"}, {".", ".", "1", "2"}}},
        SettleCase{"three blocks fall two rows and keep their order", Stage::Drop,
                   {"1", "2", "3", ".", "."}, {".", ".", "1", "2", "3"}, 3,
                   {{".", "1", "2", "3", "."}, {".", ".", "1", "2", "3"}, {".", ".", "1", "2", "3"}}},
        SettleCase{"every column falls one row per pass", Stage::Drop,
                   {"12", "..", ".3"}, {"..", ".2", "13"}, 3,
                   {{"..", "12", ".3"}, {"..", ".2", "13"}, {"..", ".2", "13"}}},
        SettleCase{"a full and an empty column stay as they are", Stage::Drop,
                   {"1.", "2."}, {"1.", "2."}, 1, {}},
        SettleCase{"an empty board takes one pass", Stage::Drop,
                   {"..", ".."}, {"..", ".."}, 1, {}},
        SettleCase{"an empty column moves right one place per pass", Stage::Shift,
                   {"1..2"}, {"12.."}, 3,
                   {{"1.2."}, {"12.."}, {"12.."}}},
        SettleCase{"ten empty columns on the left close up", Stage::Shift,
                   {"..........12"}, {"12.........."}, 11, {}},
        SettleCase{"whole columns move, every row of them", Stage::Shift,
                   {"..3.", "1.34"}, {".3..", "134."}, 2, {}},
        SettleCase{"packed columns stay", Stage::Shift,
                   {"12", "12"}, {"12", "12"}, 1, {}},
        SettleCase{"an empty board takes no pass at all", Stage::Shift,
                   {"...", "..."}, {"...", "..."}, 0, {}}));

// The four 1s at (1,1), (1,2), (2,2) and (1,3) form one group worth 4·5/2 = 10. Clearing them
// leaves the 2 in column 2 one row above the other 2, and column 1 empty.
TEST(SettlingInATurnTest, theTurnDropsThenShiftsAndDrawsAfterThePause) {
    GameFixture fixture;
    PlayOn(fixture,
           {"12.",
            "11.",
            "123"},
           1);
    fixture.options.Animate = true;

    fixture.Click(1, 1);

    // The clear sound, then a 200 ms pause, then both settle steps drawn, then the turn's own
    // draw.
    const std::vector<std::string> expected = {"sound:clear", "pause:200",
                                               "draw",    "draw",        // drop: one moving pass, one still
                                               "draw",    "draw",        // shift: one moving pass, one still
                                               "draw"};                  // the turn's own
    // Events recorded before the clear sound are skipped.
    const auto clearSound = std::find(fixture.fake.events.begin(), fixture.fake.events.end(), "sound:clear");
    EXPECT_EQ(std::vector<std::string>(clearSound, fixture.fake.events.end()), expected);
    // Column 2's 2 has dropped onto the other 2, then every column has moved one place left into
    // the emptied column 1.
    const Rows settled = {"...", "2..", "23."};
    EXPECT_EQ(fixture.BoardRows(), settled);
    EXPECT_EQ(fixture.state.Score, 10);
}

}  // namespace
}  // namespace quandrelo::testing
