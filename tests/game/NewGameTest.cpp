// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/SizeTable.h"
#include "support/GamePrinters.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// Counts how often the screen is asked, which the small sizes must never do.
class CountingScreen final : public ScreenMetrics {
public:
    explicit CountingScreen(int width) : width_(width) {}
    // A const override, so the counter is mutable.
    int ScreenWidthPixels() const override {
        ++queries;
        return width_;
    }
    mutable int queries = 0;

private:
    int width_;
};

// Keeps every message box with its buttons and answers each the same way.
class AnsweringMessages final : public MessageBoxes {
public:
    struct Shown {
        RulesMessage message;
        MessageButtons buttons;
    };
    // Fails the test if used: rules messages come only through ShowRulesMessage.
    MessageAnswer ShowMessage(std::string_view, std::string_view, MessageButtons) override {
        ADD_FAILURE() << "the rules word nothing themselves";
        return answer;
    }
    // Keeps each rules message with its buttons. The default answer No leaves the display settings
    // closed.
    MessageAnswer ShowRulesMessage(const RulesMessage& message, MessageButtons buttons) override {
        shown.push_back({message, buttons});
        return answer;
    }
    std::vector<Shown> shown;
    MessageAnswer answer = MessageAnswer::No;
};

TEST(ApplySizeOptionTest, eachSizeGetsItsBoard) {
    struct {
        int16_t size;
        int16_t width;
        int16_t height;
    } const cases[] = {{1, 12, 8}, {2, 18, 12}, {3, 24, 16}, {4, 33, 22}, {5, 42, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        GameFixture fixture(c.size);
        EXPECT_EQ(fixture.state.BoardWidth, c.width);
        EXPECT_EQ(fixture.state.BoardHeight, c.height);
        // Applying the size while the fixture is built records no drawing, sound or save.
        EXPECT_TRUE(fixture.fake.events.empty());
    }
}

struct ResolutionCase {
    int screenWidth;
    int16_t size;
    bool accepted;
};

// Names each case in gtest output by its size and width.
void PrintTo(const ResolutionCase& c, std::ostream* out) {
    *out << "size " << c.size << " on " << c.screenWidth << " pixels";
}

class CheckResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(CheckResolutionTest, acceptsASizeOnlyWhenTheScreenIsWideEnough) {
    const ResolutionCase& c = GetParam();
    GameFixture fixture;
    CountingScreen screen(c.screenWidth);
    AnsweringMessages messages;
    GamePorts ports = fixture.fake.Ports();
    ports.Screen = &screen;
    ports.Messages = &messages;
    // The Game is built after the ports are swapped, so it uses the counting screen and the
    // answering messages.
    Game game(fixture.state, fixture.options, fixture.counters, fixture.highScores, ports);

    EXPECT_EQ(game.CheckResolution(c.size), c.accepted);
    // A refusal shows exactly one message, and an acceptance shows none.
    EXPECT_EQ(messages.shown.size(), c.accepted ? 0u : 1u);
    if (c.size == 1 || c.size == 2) {
        EXPECT_EQ(screen.queries, 0) << "the small sizes fit any screen";
    }
}

// The minimum widths are 800 pixels for size 3, 1024 for size 4 and 1280 for size 5. Sizes 1 and 2
// pass even at 320, and sizes 0 and 6 fail at any width. For example, 799 pixels refuses size 3
// and 800 accepts it.
INSTANTIATE_TEST_SUITE_P(ScreenWidths, CheckResolutionTest,
                         ::testing::Values(ResolutionCase{320, 1, true}, ResolutionCase{320, 2, true},
                                           ResolutionCase{799, 3, false}, ResolutionCase{800, 3, true},
                                           ResolutionCase{800, 4, false}, ResolutionCase{1023, 4, false},
                                           ResolutionCase{1024, 4, true}, ResolutionCase{1024, 5, false},
                                           ResolutionCase{1279, 5, false}, ResolutionCase{1280, 3, true},
                                           ResolutionCase{1280, 4, true}, ResolutionCase{1280, 5, true},
                                           ResolutionCase{4000, 0, false}, ResolutionCase{4000, 6, false}));

TEST(CheckResolutionRefusalTest, offersTheDisplaySettingsAndOpensThemOnlyOnYes) {
    struct {
        MessageAnswer answer;
        int displaySettingsOpened;
    } const cases[] = {{MessageAnswer::Yes, 1}, {MessageAnswer::No, 0}, {MessageAnswer::Cancel, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        GameFixture fixture;
        // 1024 pixels is below the 1280 that size 5 needs, so every case is refused.
        fixture.fake.screenWidth = 1024;
        AnsweringMessages messages;
        messages.answer = c.answer;
        GamePorts ports = fixture.fake.Ports();
        ports.Messages = &messages;
        Game game(fixture.state, fixture.options, fixture.counters, fixture.highScores, ports);

        EXPECT_FALSE(game.CheckResolution(5));
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].message.What, RulesMessage::Kind::ResolutionTooLow);
        EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNoCancel);
        // Only Yes opens the display settings; No and Cancel both just refuse.
        EXPECT_EQ(fixture.fake.Count("display-settings"), c.displaySettingsOpened);
    }
}

TEST(NewGameTest, aStoredSizeTooWideForTheScreenStartsAMediumGameAfterOneMessage) {
    // A stored size 5 with four types on a 1024-pixel screen, which the size table refuses.
    GameFixture fixture(5, 4);
    fixture.fake.screenWidth = 1024;
    fixture.fake.events.clear();

    fixture.game.NewGame();

    // The game falls back to size 2, 18 by 12, even though size 4 would fit 1024 pixels.
    EXPECT_EQ(fixture.state.SizeOption, 2);
    EXPECT_EQ(fixture.state.BoardWidth, 18);
    EXPECT_EQ(fixture.state.BoardHeight, 12);
    EXPECT_EQ(fixture.state.Board.Width(), 18);
    EXPECT_EQ(fixture.state.Board.Height(), 12);
    EXPECT_EQ(fixture.counters.GamesStarted, 1);
    // The settings are saved before the refusal message, then the window is sized for the fallback
    // board and drawn.
    const std::vector<std::string> expected = {
        "save", "message:resolution-too-low", "size-window", "scale-background", "draw",
        "sound:newgame"};
    EXPECT_EQ(fixture.fake.events, expected);
}

TEST(NewGameTest, startsEveryGameFreshWithOneBombPerBlockType) {
    // Every block-type count from 3 to 7 on the 18 by 12 board of size 2.
    for (uint8_t types = 3; types <= 7; ++types) {
        SCOPED_TRACE(static_cast<int>(types));
        GameFixture fixture(2, types);
        // Leftovers from an earlier game, so the reset to zero is visible.
        fixture.state.Score = 55;
        fixture.state.Click.Streak = 9;
        fixture.state.OneBombs = 0;
        fixture.state.LastHighRank = 3;
        fixture.state.LastHighSize = 4;

        fixture.game.NewGame();

        EXPECT_TRUE(fixture.state.GameInProgress);
        EXPECT_EQ(fixture.state.Score, 0);
        EXPECT_EQ(fixture.state.Click.Streak, 0);
        // One one-bomb per block type: for example, five types give five one-bombs.
        EXPECT_EQ(fixture.state.OneBombs, types);
        EXPECT_EQ(fixture.state.LastHighRank, 0);
        EXPECT_EQ(fixture.state.LastHighSize, 0);
        std::set<int> typesSeen;
        for (int column = 1; column <= 18; ++column)
            for (int row = 1; row <= 12; ++row) {
                const int cell = fixture.state.Board.At(column, row);
                ASSERT_GE(cell, 1);
                ASSERT_LE(cell, types);
                typesSeen.insert(cell);
            }
        // All 18 × 12 = 216 cells are filled with a type from 1 to `types`, and every type
        // appears.
        EXPECT_EQ(typesSeen.size(), types) << "216 cells drawn from the seeded generator hit every type";
    }
}

TEST(NewGameTest, dealsTheBoardOfAFreshCodeDrawnFromTheRandomSource) {
    GameFixture fixture(1, 4);
    // The two scripted draws give board numbers in turn: 0.5 gives kNumbers / 2 for FillBoard,
    // then 0.0 gives 0 for NewGame.
    fixture.fake.scriptedRandom = {0.5, 0.0};

    fixture.game.FillBoard();
    // FillBoard starts a record with the drawn code and no turns, and deals the board that code
    // makes.
    const BoardCode first{1, 4, BoardCode::kNumbers / 2, std::nullopt};
    EXPECT_EQ(fixture.state.Record, (GameRecord{first, {}}));
    EXPECT_EQ(fixture.state.Board, MakeBoard(first));

    fixture.game.NewGame();
    EXPECT_EQ(fixture.state.Record.Code, (BoardCode{1, 4, 0, std::nullopt}));
    EXPECT_EQ(fixture.state.Board, MakeBoard(fixture.state.Record.Code));
}

// Records the save among the other events, with GamesStarted as it stood then:
// the save must already include the game being started.
class CountSnapshotSaver final : public SettingsSaver {
public:
    // Holds references, so the counters and the recording ports must outlive the saver.
    CountSnapshotSaver(const LifetimeCounters& counters, RecordingPorts& fake) : counters_(counters), fake_(fake) {}
    void SaveSettings() override {
        fake_.events.push_back("save");
        // Takes GamesStarted as it stands at the moment of saving.
        savedGamesStarted.push_back(counters_.GamesStarted);
    }
    std::vector<int32_t> savedGamesStarted;

private:
    const LifetimeCounters& counters_;
    RecordingPorts& fake_;
};

// Regenerating still saves, sizes, scales and plays the sound, but counts no game and draws
// nothing.
TEST(NewGameTest, countsAndDrawsTheGameExceptWhileRegenerating) {
    struct {
        bool regenerating;
        int32_t gamesStarted;
        std::vector<std::string> events;
    } const cases[] = {
        {false, 8, {"save", "size-window", "scale-background", "draw", "sound:newgame"}},
        {true, 7, {"save", "size-window", "scale-background", "sound:newgame"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.regenerating ? "regenerating" : "playing");
        GameFixture fixture;
        CountSnapshotSaver saver(fixture.counters, fixture.fake);
        GamePorts ports = fixture.fake.Ports();
        ports.Settings = &saver;
        Game game(fixture.state, fixture.options, fixture.counters, fixture.highScores, ports);
        // Set after the Game is built: the Game holds the counters by reference, so it sees 7 when
        // NewGame runs.
        fixture.counters.GamesStarted = 7;
        fixture.state.Regenerating = c.regenerating;
        // Clears the events so the Game's construction does not show up in the expected list.
        fixture.fake.events.clear();

        game.NewGame();

        EXPECT_EQ(fixture.counters.GamesStarted, c.gamesStarted);
        // Exactly one save. It already holds 8 when playing, although "save" is the first event
        // recorded.
        EXPECT_EQ(saver.savedGamesStarted, std::vector<int32_t>{c.gamesStarted});
        EXPECT_EQ(fixture.fake.events, c.events);
    }
}

// GamesStarted saturates at INT32_MAX instead of overflowing.
TEST(NewGameTest, aCounterAtItsMaximumStaysThere) {
    GameFixture fixture;
    fixture.counters.GamesStarted = INT32_MAX;
    fixture.game.NewGame();
    EXPECT_EQ(fixture.counters.GamesStarted, INT32_MAX);
}

}  // namespace
}  // namespace quandrelo::testing
