// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BoardGroups.h"
#include "game/FastGame.h"
#include "game/GroupPreview.h"
#include "game/SplitMix64.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// The search plays its turns on SettledBoard and FastGame; the game plays them
// on its own board, block by block. Seeded games on every size, with clicks
// drawn from the groups and lone blocks the search would see, must leave both
// with the same board, score and one-bombs after every turn, end on the same
// turn and end with the same total.
TEST(FastGamePropertyTest, gamesPlayedFastAndByTheGameStayTheSameToTheirTotals) {
    struct Setting {
        int16_t size;
        uint8_t types;
        int games;
    };
    const Setting settings[] = {{1, 3, 4}, {1, 5, 3}, {2, 4, 2}, {2, 7, 2}, {3, 5, 1}, {4, 6, 1}};
    int completeGames = 0;
    for (const Setting& setting : settings) {
        GameFixture fixture(setting.size, setting.types);
        fixture.fake.generator.seed(static_cast<uint64_t>(setting.size * 10 + setting.types));
        SplitMix64 clicks(static_cast<uint64_t>(setting.size * 100 + setting.types));
        for (int gameNumber = 1; gameNumber <= setting.games; ++gameNumber) {
            SCOPED_TRACE("size " + std::to_string(setting.size) + ", " + std::to_string(setting.types) +
                         " types, game " + std::to_string(gameNumber));
            fixture.game.NewGame();
            FastGame fast({fixture.state.Board, fixture.state.SizeOption, fixture.state.BlockTypes,
                           fixture.state.OneBombs, fixture.state.Score});
            BoardGroups groups;
            for (int turn = 1; !fast.Over(); ++turn) {
                groups.Find(fast.Board());
                // Lone blocks now and then while one-bombs last, as the search tries them.
                const bool bomb = fast.OneBombs() > 0 && !groups.LoneBlocks().empty() &&
                                  (groups.Groups().empty() || clicks.Below(8) == 0);
                const auto& choices = bomb ? groups.LoneBlocks() : groups.Groups();
                const BoardGroup chosen = choices[clicks.Below(static_cast<uint32_t>(choices.size()))];
                const BoardCell cell = fast.Board().CellOf(chosen.X, chosen.Y);
                const auto group = FindGroup(fixture.state.Board, cell.Column, cell.Row);
                ASSERT_EQ(group ? static_cast<int>(group->Cells.size()) : 1, chosen.Size) << "turn " << turn;

                fast.Play(chosen.X, chosen.Y);
                fixture.Click(cell.Column, cell.Row);

                ASSERT_EQ(fast.Board().ToGrid(), fixture.state.Board) << "turn " << turn;
                ASSERT_EQ(fast.OneBombs(), fixture.state.OneBombs) << "turn " << turn;
                ASSERT_EQ(fast.Over(), !fixture.state.GameInProgress) << "turn " << turn;
                if (!fast.Over()) {
                    ASSERT_EQ(fast.Score(), fixture.state.Score) << "turn " << turn;
                }
            }
            ASSERT_FALSE(fixture.fake.results.empty());
            EXPECT_EQ(fast.FinalTotal(), fixture.fake.results.back().Total);
            completeGames += fast.Board().Empty();
        }
    }
    EXPECT_GT(completeGames, 0) << "the seeds should clear some boards completely";
}

TEST(FastGamePropertyTest, onlySettledBoardsOfBlockTypesArePlayed) {
    GameFixture fixture;
    const std::vector<std::vector<std::string>> refused = {
        {"1.", ".2"},  // a gap under a block
        {".2", ".1"},  // a column right of an empty one
        {"1.", "9."},  // no block type
    };
    for (const auto& rows : refused) {
        fixture.SetBoard(rows);
        EXPECT_THROW(FastGame({fixture.state.Board, 1, 3, 0, 0}), std::invalid_argument) << rows[0] << "/" << rows[1];
    }
}

}  // namespace
}  // namespace quandrelo::testing
