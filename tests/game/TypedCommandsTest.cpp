// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/GroupPreview.h"
#include "game/Rules.h"
#include "game/TypedCommands.h"
#include "support/GamePrinters.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// The windows, the event pump and the clock of the typed commands. The pump
// runs `onPump` as the window system would run a click, a menu command or a
// key typed while the boards are generated.
class CommandFakes final : public CommandWindows, public EventPump, public Clock {
public:
    void PrintNotice(CommandNotice notice) override { notices.push_back(notice); }
    void ShowBlockCounts(const BlockCounts& counts) override { shownCounts.push_back(counts); }
    void RunPendingEvents() override {
        ++pumps;
        ++depth;
        deepest = std::max(deepest, depth);
        if (onPump) onPump(pumps);
        --depth;
    }
    int64_t Milliseconds() override { return now += step; }

    std::vector<CommandNotice> notices;
    std::vector<BlockCounts> shownCounts;
    std::function<void(int pump)> onPump;
    int pumps = 0;
    int depth = 0;
    int deepest = 0;
    int64_t now = 0;
    int64_t step = 0;  // a clock that stands still unless a test moves it
};

// Remembers the sound mode every save would store.
class SoundModeSaves final : public SettingsSaver {
public:
    explicit SoundModeSaves(const Options& options) : options_(options) {}
    void SaveSettings() override { modes.push_back(options_.SoundMode); }
    std::vector<int> modes;

private:
    const Options& options_;
};

int MostOfTheFirstFourTypes(const BoardGrid& board) {
    int counts[8] = {};
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) ++counts[board.At(column, row)];
    return *std::max_element(counts + 1, counts + 5);
}

// The random value that deals the board of number `number`.
double UnitDealing(uint64_t number) { return static_cast<double>(number) / static_cast<double>(BoardCode::kNumbers); }

// The first `count` board numbers of this size and types whose boards do, or
// do not, have 90 blocks of one of the types 1 to 4. On the medium board with
// three types about one board in seventy does.
std::vector<double> DealsOfBoards(int16_t size, uint8_t types, bool qualifying, int count) {
    std::vector<double> units;
    for (uint64_t number = 0; static_cast<int>(units.size()) < count; ++number)
        if ((MostOfTheFirstFourTypes(MakeBoard({size, types, number, std::nullopt})) >= 90) == qualifying)
            units.push_back(UnitDealing(number));
    return units;
}

// The records, a Game and the typed commands over fakes; a game of the given
// size has just started.
struct CommandsRig {
    explicit CommandsRig(int16_t size = 2, uint8_t types = 4) : records(size, types) {
        records.options.SoundMode = 1;
        records.game.NewGame();
        records.fake.events.clear();
        startedBefore = records.counters.GamesStarted;
    }

    GamePorts PortsSavingTo(SoundModeSaves& saves) {
        GamePorts ports = records.fake.Ports();
        ports.Settings = &saves;
        return ports;
    }

    void Type(const std::u16string& keys) {
        for (const char16_t key : keys) commands.HandleTypedKey(key);
    }
    int BoardsMade() const { return records.fake.Count("size-window"); }

    GameFixture records;
    SoundModeSaves saves{records.options};
    Game game{records.state, records.options, records.counters, records.highScores, PortsSavingTo(saves)};
    CommandFakes fakes;
    TypedCommands commands{game, records.options, records.counters, {&records.fake, &fakes, &fakes, &fakes}};
    int32_t startedBefore = 0;
};

struct TypedCommandsTest : ::testing::Test, CommandsRig {};

// A board of the medium size that already has 90 blocks of type 2.
void MakeQualifyingBoard(GameFixture& records) {
    std::vector<std::string> rows(12, std::string(18, '3'));
    for (int cell = 0; cell < 90; ++cell) rows[static_cast<size_t>(cell / 18)][static_cast<size_t>(cell % 18)] = '2';
    records.SetBoard(rows);
}

TEST_F(TypedCommandsTest, aCommandRunsOnTheKeyThatCompletesItsWordInAnyCase) {
    struct Case {
        std::u16string typed;
        int regenerations;
        int counters;
    } const cases[] = {
        {u"ggame", 1, 0},   {u"GGAME", 1, 0},  {u"gGaMe", 1, 0},   {u"BlOcK", 0, 1},
        {u"xxblock", 0, 1}, {u"ggam", 0, 0},   {u"g\rgame", 0, 0}, {u"blo\bck", 0, 0},
        {u"blockblock", 0, 2}, {u"ggamee", 1, 0}, {u"ggameggame", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
        CommandsRig fixture;
        MakeQualifyingBoard(fixture.records);
        fixture.Type(c.typed);
        EXPECT_EQ(static_cast<int>(fixture.fakes.notices.size()), c.regenerations);
        EXPECT_EQ(static_cast<int>(fixture.fakes.shownCounts.size()), c.counters);
    }
}

TEST_F(TypedCommandsTest, blockTypedAfterTheGameEndedDoesNothingButIsRemembered) {
    records.state.GameInProgress = false;
    records.state.Score = 321;
    Type(u"BLOCK");
    EXPECT_TRUE(fakes.shownCounts.empty());
    EXPECT_EQ(records.state.Score, 321);
    EXPECT_TRUE(records.fake.events.empty());
    EXPECT_EQ(commands.TypedKeys(), u"block");
}

TEST_F(TypedCommandsTest, blockCountsEveryTypeChargesAndDrawsBeforeTheWindowOpens) {
    records.SetBoard({"1..7", "1225", "1225"});
    records.state.Score = 40;
    records.fake.events.clear();
    Type(u"block");
    ASSERT_EQ(fakes.shownCounts.size(), 1u);
    EXPECT_EQ(fakes.shownCounts[0], (BlockCounts{3, 4, 0, 0, 2, 0, 1}));
    EXPECT_EQ(records.state.Score, -60);
    EXPECT_EQ(records.fake.events, std::vector<std::string>{"draw"});

    Type(u"block");  // every opening costs again
    EXPECT_EQ(records.state.Score, -160);
    EXPECT_EQ(fakes.shownCounts.size(), 2u);
}

TEST_F(TypedCommandsTest, aBoardThatAlreadyQualifiesStaysInPlayForTwoHundredPoints) {
    MakeQualifyingBoard(records);
    const BoardGrid before = records.state.Board;
    records.state.Score = 500;
    Type(u"ggame");
    EXPECT_EQ(records.state.Board, before);
    EXPECT_EQ(records.state.Score, 300);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore + 1);
    EXPECT_EQ(BoardsMade(), 0);
    EXPECT_EQ(fakes.pumps, 0);
    EXPECT_EQ(fakes.notices, std::vector<CommandNotice>{CommandNotice::Regenerating});
    EXPECT_EQ(records.fake.events.back(), "draw");
    EXPECT_FALSE(records.state.Regenerating);
    EXPECT_EQ(records.options.SoundMode, 1);
}

struct ThreeTypesTest : ::testing::Test, CommandsRig {
    ThreeTypesTest() : CommandsRig(2, 3) {}
};

TEST_F(ThreeTypesTest, aRegenerationCountsOneGameAndStartsAtMinusTwoHundredHoweverManyBoardsItTook) {
    // Two boards short of the mark, then one that has it.
    auto& script = records.fake.scriptedRandom;
    script = DealsOfBoards(2, 3, false, 2);
    const double qualifying = DealsOfBoards(2, 3, true, 1).front();
    script.push_back(qualifying);
    records.SetBoard(std::vector<std::string>(12, std::string(18, '5')));

    Type(u"ggame");
    EXPECT_EQ(BoardsMade(), 3);
    EXPECT_EQ(records.state.Record.Code.Number, static_cast<uint64_t>(qualifying * BoardCode::kNumbers));
    EXPECT_EQ(records.state.Board, MakeBoard(records.state.Record.Code));
    EXPECT_EQ(records.state.Record.Turns, std::vector<RecordedTurn>{RecordedTurn::Charge(RecordedTurn::Kind::RegenerationCharge)});
    EXPECT_EQ(records.state.Score, -200);
    EXPECT_EQ(records.state.OneBombs, 3);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore + 1);
    // Nothing is drawn or heard until the last board is in place.
    EXPECT_EQ(records.fake.Count("draw"), 1);
    EXPECT_EQ(records.fake.events.back(), "draw");
    EXPECT_EQ(records.fake.Count("sound:newgame"), 3);  // asked for, and silenced by the sound mode
}

TEST_F(ThreeTypesTest, everySaveDuringTheRegenerationStoresNoSoundAndTheNextSaveThePlayersMode) {
    records.options.SoundMode = 2;
    records.SetBoard(std::vector<std::string>(12, std::string(18, '5')));
    fakes.onPump = [this](int) { EXPECT_EQ(records.options.SoundMode, 3); };
    records.fake.scriptedRandom = DealsOfBoards(2, 3, false, 3);
    records.fake.scriptedRandom.push_back(DealsOfBoards(2, 3, true, 1).front());
    Type(u"ggame");
    EXPECT_EQ(saves.modes, (std::vector<int>{3, 3, 3, 3}));
    EXPECT_EQ(records.options.SoundMode, 2);
    game.ChooseSoundMode(2);
    EXPECT_EQ(saves.modes.back(), 2);
}

TEST_F(TypedCommandsTest, theSameFiveCharactersRunTheCommandOnlyOnce) {
    MakeQualifyingBoard(records);
    Type(u"ggame");
    const int32_t score = records.state.Score;
    commands.HandleTypedKey(u'\r');
    Type(u"x");
    EXPECT_EQ(fakes.notices.size(), 1u);
    EXPECT_EQ(records.state.Score, score);
}

struct SmallBoardTest : ::testing::Test, CommandsRig {
    SmallBoardTest() : CommandsRig(1, 7) {}
};

// Ninety blocks of one type cannot happen on 96 cells with seven types: the
// loop must end by its own bound, with the best board it saw.
TEST_F(SmallBoardTest, theRegenerationEndsWithinItsTimeOnTheBestBoardItFound) {
    fakes.step = 1;
    std::vector<int> tested;
    fakes.onPump = [&](int) { tested.push_back(MostOfTheFirstFourTypes(records.state.Board)); };
    Type(u"ggame");

    EXPECT_GE(fakes.now, TypedCommands::kRegenerationBudgetMs);
    EXPECT_LE(fakes.now, TypedCommands::kRegenerationBudgetMs + 2);
    EXPECT_GT(BoardsMade(), 100);
    ASSERT_GE(tested.size(), 2u);
    const int bestGenerated = *std::max_element(tested.begin() + 1, tested.end());
    EXPECT_GE(MostOfTheFirstFourTypes(records.state.Board), bestGenerated);
    EXPECT_EQ(records.state.Board.Width(), 12);
    EXPECT_EQ(records.state.Score, -200);
    EXPECT_EQ(records.state.OneBombs, 7);
    EXPECT_TRUE(records.state.GameInProgress);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore + 1);
    EXPECT_FALSE(records.state.Regenerating);
    EXPECT_EQ(records.options.SoundMode, 1);
}

TEST_F(SmallBoardTest, theRegenerationEndsEvenWhenTheClockStandsStill) {
    Type(u"ggame");
    EXPECT_EQ(BoardsMade(), TypedCommands::kMostBoardsTried);
    EXPECT_EQ(records.state.Score, -200);
    EXPECT_FALSE(records.state.Regenerating);
}

// While the boards are generated, every handler of the program can run
// nested inside the loop. These are the ones a player can reach.

TEST_F(SmallBoardTest, ggameTypedDuringTheRegenerationStartsNoLoopInsideIt) {
    fakes.step = 1;
    fakes.onPump = [this](int pump) {
        if (pump == 3) Type(u"GGAME");
    };
    Type(u"ggame");
    EXPECT_EQ(fakes.deepest, 1);
    EXPECT_EQ(fakes.notices.size(), 1u);
    EXPECT_EQ(records.state.Score, -200);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore + 1);
    EXPECT_EQ(records.options.SoundMode, 1);
}

TEST_F(TypedCommandsTest, aClickDuringTheRegenerationPlaysOnTheNewestBoard) {
    fakes.step = 1;
    BoardGrid newest;
    BoardGrid clicked;
    int32_t scoreAfterClick = 0;
    std::optional<GroupPreview> group;
    fakes.onPump = [&](int pump) {
        if (pump != 3) return;
        newest = records.state.Board;
        for (int column = 1; !group; ++column) group = FindGroup(newest, column, 12);
        records.fake.events.clear();
        game.ClickCell(group->Cells.front().first, group->Cells.front().second);
        clicked = records.state.Board;
        scoreAfterClick = records.state.Score;
        EXPECT_EQ(records.fake.Count("draw"), 1);  // the turn shows the board it played on
    };
    Type(u"ggame");
    EXPECT_EQ(scoreAfterClick, group->Points);
    BoardGrid expected = newest;
    int16_t oneBombs = 4;
    ApplyClick(expected, group->Cells.front().first, group->Cells.front().second, oneBombs);
    Settle(expected);
    EXPECT_EQ(clicked, expected);
    // The loop went on to its end over fresh boards.
    EXPECT_EQ(records.state.Score, -200);
    EXPECT_FALSE(records.state.Regenerating);
}

TEST_F(TypedCommandsTest, aSizeChosenDuringTheRegenerationIsWhatTheNextTestLooksAt) {
    fakes.step = 1;
    fakes.onPump = [this](int pump) {
        if (pump == 2) {
            EXPECT_TRUE(game.ChooseSize(5));
        }
    };
    Type(u"ggame");
    // A board of 42 x 28 with four types always has 90 of one type.
    EXPECT_EQ(fakes.pumps, 2);
    EXPECT_EQ(records.state.SizeOption, 5);
    EXPECT_EQ(records.state.Board.Width(), 42);
    EXPECT_EQ(records.state.Board.Height(), 28);
    EXPECT_GE(MostOfTheFirstFourTypes(records.state.Board), 90);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore + 1);
}

TEST_F(TypedCommandsTest, closingTheProgramDuringTheRegenerationStopsItWithThePlayersSoundMode) {
    records.options.SoundMode = 2;
    int modeWhenClosing = 0;
    fakes.onPump = [&](int pump) {
        if (pump != 3) return;
        commands.StopRegenerating();  // what the program does when its window closes
        modeWhenClosing = records.options.SoundMode;
    };
    const int32_t score = records.state.Score;
    Type(u"ggame");
    EXPECT_EQ(modeWhenClosing, 2);
    EXPECT_EQ(fakes.pumps, 3);
    EXPECT_EQ(BoardsMade(), 2);
    EXPECT_FALSE(records.state.Regenerating);
    EXPECT_EQ(records.counters.GamesStarted, startedBefore);
    EXPECT_EQ(records.state.Score, score);
    EXPECT_EQ(records.fake.Count("draw"), 0);
}

}  // namespace
}  // namespace quandrelo::testing
