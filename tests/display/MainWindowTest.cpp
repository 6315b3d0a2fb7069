// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include "app/GameCommands.h"
#include "app/GroupPreviewer.h"
#include "display/BoardGeometry.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"
#include "game/GameWatcher.h"
#include "game/TypedCommands.h"
#include "platform/SettingsStore.h"
#include "platform/SteadyClock.h"
#include "records/ComfortSettings.h"
#include "support/RecordingPorts.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

using testing::RecordingPorts;

// A board view that records like the fake and sizes the real surface (the
// window follows it), so marks and clicks behave as in the program.
class WindowView final : public BoardView {
public:
    // Draw calls go to the recording fake, while window sizing acts on the real board surface.
    WindowView(RecordingPorts& fake, const GameState& state) : fake_(fake), state_(state) {}
    // Must run before SizeBoardWindow, which dereferences window_.
    void Attach(MainWindow& window) { window_ = &window; }

    void DrawBoard() override { fake_.DrawBoard(); }
    void DrawSpriteOnCell(Sprite sprite, int column, int row) override { fake_.DrawSpriteOnCell(sprite, column, row); }
    void SizeBoardWindow() override {
        window_->Board().SetOuterSize(BoardSurfaceWidth(state_.BoardWidth), BoardSurfaceHeight(state_.BoardHeight));
    }
    void ScaleBackground() override {}

private:
    RecordingPorts& fake_;
    const GameState& state_;
    MainWindow* window_ = nullptr;
};

// A watched game's turns follow each other at once.
class NoWaits final : public TurnWaiter {
public:
    // Returns at once, so turns that would wait run back to back.
    void WaitWhileHandlingEvents(int) override {}
    void StopWaiting() override {}
};

// The typed commands' windows, pump and clock, doing nothing.
class QuietCommandPorts final : public CommandWindows, public EventPump, public Clock {
public:
    void PrintNotice(CommandNotice) override {}
    void ShowBlockCounts(const BlockCounts&) override {}
    void RunPendingEvents() override {}
    // A clock that never advances.
    int64_t Milliseconds() override { return 0; }
};

class MainWindowTest : public ::testing::Test {
protected:
    // Order matters. The application comes first. The game gets the fake's ports with this view in
    // place of the fake's. The window is built before the view is attached and before the real
    // QtBoardView drawing the group preview onto the window's board. The command layers come last,
    // since they hold references to all of the above.
    MainWindowTest() {
        testing::TestApplication();
        GamePorts ports = fake.Ports();
        ports.View = &view;
        game = std::make_unique<Game>(state, options, counters, highScores, ports);
        window = std::make_unique<MainWindow>(state, options);
        view.Attach(*window);
        // The game commands and the group preview as the program links them;
        // the rest is recorded.
        previewView = std::make_unique<QtBoardView>(state, surfaces, window->Board());
        preview = std::make_unique<GroupPreviewer>(*game, *previewView, true);
        typedCommands = std::make_unique<TypedCommands>(
            *game, options, counters, TypedCommandPorts{&view, &commandPorts, &commandPorts, &commandPorts});
        commands = std::make_unique<GameCommands>(GameCommands::Parts{
            *window, *game, *typedCommands, *preview, comforts, fake, waiter, clock, fake, {}});
        // The test's handling of a chosen set: it stores the name, counts the load, moves the mark
        // and redraws, which the fake records as "draw".
        QObject::connect(window.get(), &MainWindow::PlimSetChosen, [this](const QString& name) {
            options.PlimSetName = name.toStdString();
            ++plimSetLoads;
            window->CheckPlimSetEntry(EntryForSetName(options.PlimSetName));
            view.DrawBoard();
        });
        // Each signal, when emitted, appends its name to `requests`, so order of emission can be
        // checked.
        const std::pair<void (MainWindow::*)(), const char*> reported[] = {
            {&MainWindow::HighScoresRequested, "high"},
            {&MainWindow::StatisticsRequested, "stats"},
            {&MainWindow::WorldTop50Requested, "top50"},
            {&MainWindow::TodaysTop50Requested, "todaysTop50"},
            {&MainWindow::HowToPlayRequested, "help"},
            {&MainWindow::AboutRequested, "about"},
            {&MainWindow::CompetitionSetupRequested, "setup"},
            {&MainWindow::PlimSetBrowserRequested, "browser"},
            {&MainWindow::Activated, "activated"},
            {&MainWindow::CloseRequested, "close"},
            {&MainWindow::ExitRequested, "exit"},
        };
        for (const auto& [signal, name] : reported)
            QObject::connect(window.get(), signal, [this, name = name] { requests.emplace_back(name); });
        QObject::connect(window.get(), &MainWindow::CharacterTyped, [this](QChar character) { typed += character; });

        // What loading the default settings does at start-up.
        state.SizeOption = 2;
        state.BlockTypes = 4;
        options.SoundMode = 2;
        game->ApplySizeOption();
        window->SyncMenuMarks();
        window->CheckPlimSetEntry(PlimSetEntry::Default);
        game->NewGame();
        // Clears the start-up events so each test sees only what it caused.
        fake.events.clear();
    }

    QAction* Entry(const char* name) {
        // A missing entry is reported as a failure, but nullptr is still returned.
        QAction* action = window->MenuEntry(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    // The names of the checked entries among `names`.
    std::vector<std::string> Checked(std::initializer_list<const char*> names) {
        // Kept in the order of `names`, not in menu order.
        std::vector<std::string> checked;
        for (const char* name : names)
            if (Entry(name)->isChecked()) checked.emplace_back(name);
        return checked;
    }
    std::vector<std::string> CheckedSizes() {
        return Checked({"mnuSizes1", "mnuSizes2", "mnuSizes3", "mnuSizes4", "mnuSizes5"});
    }
    std::vector<std::string> CheckedBlocks() {
        return Checked({"mnuBlocks3", "mnuBlocks4", "mnuBlocks5", "mnuBlocks6", "mnuBlocks7"});
    }
    std::vector<std::string> CheckedSounds() { return Checked({"mnuAllSound", "mnuSpecialSound", "mnuNoSound"}); }
    std::vector<std::string> CheckedPlimSets() {
        return Checked({"mnuThemeDefault", "mnuPlimAltern", "mnuThemeBalls", "mnuThemeBing", "mnuThemeLineUp",
                        "mnuThemeStars", "mnuThemeTriangle", "mnuThemeCustom"});
    }

    // A checkerboard without moves but for one pair of 3s at the bottom left.
    void SetBoardWithOnePair() {
        // (column + row) % 2 + 1 alternates 1 and 2, so no two neighbours match. The two
        // bottom-left 3s then form the only group.
        for (int column = 1; column <= state.BoardWidth; ++column)
            for (int row = 1; row <= state.BoardHeight; ++row)
                state.Board.Set(column, row, static_cast<uint8_t>((column + row) % 2 + 1));
        state.Board.Set(1, state.BoardHeight, 3);
        state.Board.Set(2, state.BoardHeight, 3);
    }
    QPoint CellCentre(int column, int row) const {
        // Cells are 30 pixels inside the border, plus 15 to reach a cell's centre. For example,
        // (1, 1) is at (kBorder + 15, kBorder + 15).
        return QPoint(BoardSurface::kBorder + (column - 1) * 30 + 15, BoardSurface::kBorder + (row - 1) * 30 + 15);
    }

    GameState state;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    RecordingPorts fake;
    // Declared after `fake` and `state`, which members are built in declaration order, so both
    // exist when the view takes them.
    WindowView view{fake, state};
    QTemporaryDir folder;
    // A fresh settings file in a temporary folder for each test.
    SettingsStore store{folder.filePath("quandrelo.ini")};
    ComfortSettings comforts{store, fake};
    WorkSurfaces surfaces;
    std::unique_ptr<Game> game;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtBoardView> previewView;
    std::unique_ptr<GroupPreviewer> preview;
    NoWaits waiter;
    SteadyClock clock;
    QuietCommandPorts commandPorts;
    std::unique_ptr<TypedCommands> typedCommands;
    std::unique_ptr<GameCommands> commands;
    int plimSetLoads = 0;
    std::vector<std::string> requests;  // what the window reported, in order
    QString typed;
};

std::vector<std::string> Names(const QList<QAction*>& actions) {
    std::vector<std::string> names;
    for (const QAction* action : actions) names.push_back(action->objectName().toStdString());
    return names;
}

TEST_F(MainWindowTest, MenusHoldTheirEntriesInOrder) {
    // The three top menus. Separators have object names too and are listed with the entries.
    EXPECT_EQ(Names(window->menuBar()->actions()), (std::vector<std::string>{"mnuFile", "mnuOptions", "mnuHelp"}));
    EXPECT_EQ(Names(window->Menus().file->actions()),
              (std::vector<std::string>{"mnuNewGame", "mnuMultiplayer", "mnus144", "mnuCopyCode", "mnuPlayBoard",
                                        "mnuReplayBoard", "mnuTodaysBoard", "mnusCodes", "mnuUndo", "mnuRedo",
                                        "mnuHint", "mnuWatchGame", "mnusHelp", "mnuViewHigh", "mnuTop50",
                                        "mnuTodaysTop50", "mnuStatistics", "mnus2", "mnuExit"}));
    EXPECT_EQ(Names(window->Menus().options->actions()),
              (std::vector<std::string>{"mnuBlock", "mnuSize", "mnufsdio", "mnuAnimate", "mnuGroupPreview", "mnuSound", "mnuThemes",
                                        "mnudfa", "mnuCompete", "mnuCompSetup"}));
    EXPECT_EQ(Names(window->Menus().help->actions()),
              (std::vector<std::string>{"mnuHowToPlay", "mnus1", "mnuAbout"}));
    // Multiplayer is in the menu but hidden.
    EXPECT_FALSE(Entry("mnuMultiplayer")->isVisible());
    for (const char* separator : {"mnus144", "mnus2", "mnufsdio", "mnudfa", "mnus1"})
        EXPECT_TRUE(Entry(separator)->isSeparator()) << separator;
}

// The game's own menu entries with their captions and shortcuts; entries of
// ours come on top of these.
struct GameEntry {
    const char* name;
    const char* caption;
    const char* shortcut;
};
// Captions include "&" before the access letter. Empty shortcuts compare against QKeySequence's
// empty text.
const GameEntry kGameEntries[] = {
    {"mnuFile", "&File", ""},
    {"mnuNewGame", "&New Game", "F2"},
    {"mnuMultiplayer", "&Multiplayer", ""},
    {"mnuViewHigh", "&High Scores", "F6"},
    {"mnuTop50", "&World Top 50", ""},
    {"mnuStatistics", "&Statistics", ""},
    {"mnuExit", "E&xit", ""},
    {"mnuOptions", "&Options", ""},
    {"mnuBlock", "&Blocks", ""},
    {"mnuBlocks3", "&3 Types", ""},
    {"mnuBlocks4", "&4 Types (Default)", ""},
    {"mnuBlocks5", "&5 Types", ""},
    {"mnuBlocks6", "&6 Types", ""},
    {"mnuBlocks7", "&7 Types", ""},
    {"mnuSize", "&Size", ""},
    {"mnuSizes1", "&Small -- 12x8", ""},
    {"mnuSizes2", "&Medium -- 18x12 (Default)", ""},
    {"mnuSizes3", "&Large -- 24x16", ""},
    {"mnuSizes4", "&Huge -- 33X22", ""},
    {"mnuSizes5", "&GIGANTIC! -- 42X28", ""},
    {"mnuAnimate", "&Animate", ""},
    {"mnuSound", "&Sound", ""},
    {"mnuAllSound", "&All Sound", ""},
    {"mnuSpecialSound", "&Special Sounds Only", ""},
    {"mnuNoSound", "&None", ""},
    {"mnuThemes", "&Plim Sets", ""},
    {"mnuThemeDefault", "ABCD Blocks (&Default)", ""},
    {"mnuPlimAltern", "&Alternative", ""},
    {"mnuThemeBalls", "&Balls", ""},
    {"mnuThemeBing", "&Bing", ""},
    {"mnuThemeLineUp", "&LineUp", ""},
    {"mnuThemeStars", "&Stars", ""},
    {"mnuThemeTriangle", "&Triangles", ""},
    {"mnuThemeCustom", "&Custom...", ""},
    {"mnuCompete", "Compete Online", ""},
    {"mnuCompSetup", "Competition Setup...", ""},
    {"mnuHelp", "&Help", ""},
    {"mnuHowToPlay", "&How to Play", "F1"},
    {"mnuAbout", "&About", "F12"},
};

TEST_F(MainWindowTest, EntriesCarryTheirCaptionsAndShortcuts) {
    for (const GameEntry& row : kGameEntries) {
        QAction* action = Entry(row.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), row.caption) << row.name;
        EXPECT_EQ(action->shortcut().toString().toStdString(), row.shortcut) << row.name;
    }
}

// The letter after a single "&" in a caption, in capitals; nothing without one.
QChar AccessKey(const QString& caption) {
    // "&&" stands for a literal ampersand and is skipped. For example, "E&xit" gives 'X', while "A
    // && B" gives nothing. Stopping one before the end means a trailing "&" yields nothing.
    for (qsizetype at = 0; at + 1 < caption.size(); ++at) {
        if (caption[at] != u'&') continue;
        if (caption[at + 1] != u'&') return caption[at + 1].toUpper();
        ++at;
    }
    return {};
}

// An entry of ours must not take the access key of another entry of its
// menu: Alt and the letter would then only move between the two.
TEST_F(MainWindowTest, OurEntriesTakeAccessKeysTheirMenuLeavesFree) {
    // True for entries not listed in kGameEntries.
    const auto ours = [](const QAction* entry) {
        return std::none_of(std::begin(kGameEntries), std::end(kGameEntries), [entry](const GameEntry& game) {
            return entry->objectName() == QLatin1String(game.name);
        });
    };
    int checked = 0;
    // findChildren also reaches submenus, so every menu's entries are checked against their own
    // siblings.
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        for (const QAction* entry : menu->actions()) {
            if (entry->isSeparator() || !ours(entry)) continue;
            ++checked;
            const QChar key = AccessKey(entry->text());
            EXPECT_FALSE(key.isNull()) << entry->objectName().toStdString() << " has no access key";
            for (const QAction* other : menu->actions())
                if (other != entry && !other->isSeparator()) {
                    EXPECT_NE(AccessKey(other->text()), key)
                        << entry->objectName().toStdString() << " and " << other->objectName().toStdString()
                        << " share " << QString(key).toStdString();
                }
        }
    }
    // Keeps the test from passing when no entries of ours exist.
    EXPECT_GT(checked, 0) << "no entry of ours was found";
}

TEST_F(MainWindowTest, AltOThenPOpensThePlimSetsMenu) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // "&Options" gives Alt+O, and "&Plim Sets" then answers P.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->Menus().options->isVisible(); }));
    QTest::keyClick(window->Menus().options, Qt::Key_P);

    EXPECT_TRUE(QTest::qWaitFor([this] { return window->Menus().themes->isVisible(); }));
    // The popups are closed so they do not stay open into later tests.
    window->Menus().themes->hide();
    window->Menus().options->hide();
}

TEST_F(MainWindowTest, StartUpMarksFollowTheOptions) {
    EXPECT_EQ(CheckedSizes(), std::vector<std::string>{"mnuSizes2"});
    EXPECT_EQ(CheckedBlocks(), std::vector<std::string>{"mnuBlocks4"});
    EXPECT_EQ(CheckedSounds(), std::vector<std::string>{"mnuSpecialSound"});
    EXPECT_EQ(CheckedPlimSets(), std::vector<std::string>{"mnuThemeDefault"});
    EXPECT_FALSE(Entry("mnuAnimate")->isChecked());
    EXPECT_TRUE(Entry("mnuCompete")->isChecked());

    // A sound mode outside 1..3 leaves all three entries unchecked.
    options.SoundMode = 9;
    window->SyncMenuMarks();
    EXPECT_TRUE(CheckedSounds().empty());
    options.SoundMode = 1;
    window->SyncMenuMarks();
    EXPECT_EQ(CheckedSounds(), std::vector<std::string>{"mnuAllSound"});
}

TEST_F(MainWindowTest, ChoosingBlockTypesMarksThemAndStartsANewGame) {
    const int started = counters.GamesStarted;
    // Choosing 6 twice and then 3 starts three games and ends with 3 types.
    for (const char* name : {"mnuBlocks6", "mnuBlocks6", "mnuBlocks3"}) Entry(name)->trigger();
    EXPECT_EQ(state.BlockTypes, 3);
    EXPECT_EQ(CheckedBlocks(), std::vector<std::string>{"mnuBlocks3"});
    EXPECT_EQ(counters.GamesStarted, started + 3);  // choosing the same count again starts anew too
    // Three types leave 3 one-bombs.
    EXPECT_EQ(state.OneBombs, 3);
}

TEST_F(MainWindowTest, ChoosingASizeTheScreenCanShowResizesAndStartsANewGame) {
    // Wide enough for the 42-column board, so no warning stops the change.
    fake.screenWidth = 1920;
    const int started = counters.GamesStarted;
    Entry("mnuSizes5")->trigger();
    EXPECT_EQ(state.SizeOption, 5);
    EXPECT_EQ(state.BoardWidth, 42);
    EXPECT_EQ(CheckedSizes(), std::vector<std::string>{"mnuSizes5"});
    EXPECT_EQ(counters.GamesStarted, started + 1);
    // 42 × 30 + 5 by 28 × 30 + 5 means the cells plus five pixels.
    EXPECT_EQ(window->Board().OuterSize(), QSize(42 * 30 + 5, 28 * 30 + 5));
    // The central widget adds kBoardMargin on every side. Equal minimum and maximum sizes fix the
    // window at that size.
    const QSize client(42 * 30 + 5 + 2 * MainWindow::kBoardMargin, 28 * 30 + 5 + 2 * MainWindow::kBoardMargin);
    EXPECT_EQ(window->centralWidget()->size(), client);
    EXPECT_EQ(window->width(), client.width());
    EXPECT_GT(window->height(), client.height());  // the menu bar sits above
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    // Choosing the current size again still starts a game.
    Entry("mnuSizes5")->trigger();
    EXPECT_EQ(counters.GamesStarted, started + 2);
}

TEST_F(MainWindowTest, ARefusedSizeKeepsTheOldMarkAndGame) {
    // The fake answers No to the warning about the screen being too narrow.
    fake.screenWidth = 800;  // too narrow for Huge
    fake.messageAnswer = MessageAnswer::No;
    const BoardGrid board = state.Board;
    const int started = counters.GamesStarted;

    Entry("mnuSizes4")->trigger();

    // One warning was shown. Then no mark, game, board or save changed.
    EXPECT_EQ(fake.rulesMessages.size(), 1u);
    EXPECT_EQ(state.SizeOption, 2);
    EXPECT_EQ(CheckedSizes(), std::vector<std::string>{"mnuSizes2"});
    EXPECT_EQ(counters.GamesStarted, started);
    EXPECT_TRUE(state.Board == board);
    EXPECT_EQ(fake.Count("save"), 0);
}

TEST_F(MainWindowTest, SoundChoicesMoveTheMarkAndSave) {
    const std::pair<const char*, int> choices[] = {{"mnuNoSound", 3}, {"mnuAllSound", 1}, {"mnuSpecialSound", 2}};
    for (const auto& [name, mode] : choices) {
        Entry(name)->trigger();
        EXPECT_EQ(options.SoundMode, mode);
        EXPECT_EQ(CheckedSounds(), std::vector<std::string>{name});
    }
    // Each of the three choices saved once.
    EXPECT_EQ(fake.Count("save"), 3);
}

TEST_F(MainWindowTest, TogglesInvertTheirMarkCopyItAndSave) {
    Entry("mnuAnimate")->trigger();
    EXPECT_TRUE(options.Animate);
    EXPECT_TRUE(Entry("mnuAnimate")->isChecked());
    Entry("mnuCompete")->trigger();
    EXPECT_FALSE(options.CompeteOnline);
    EXPECT_FALSE(Entry("mnuCompete")->isChecked());
    Entry("mnuAnimate")->trigger();
    EXPECT_FALSE(options.Animate);
    // Three toggles mean three saves. Each toggle copies the new mark into the options.
    EXPECT_EQ(fake.Count("save"), 3);
}

TEST_F(MainWindowTest, APlimSetEntryLoadsTheSetAndRedrawsButKeepsTheGame) {
    SetBoardWithOnePair();
    state.Score = 42;
    const BoardGrid board = state.Board;

    Entry("mnuThemeBalls")->trigger();

    EXPECT_EQ(options.PlimSetName, "balls");
    EXPECT_EQ(plimSetLoads, 1);
    EXPECT_EQ(CheckedPlimSets(), std::vector<std::string>{"mnuThemeBalls"});
    // Only the redraw is recorded: no save and no new game, so the board and score stay.
    EXPECT_EQ(fake.events, std::vector<std::string>{"draw"});  // no save, no new game
    EXPECT_TRUE(state.Board == board);
    EXPECT_EQ(state.Score, 42);
}

TEST_F(MainWindowTest, CustomPlimSetOpensTheBrowserAndLeavesTheMark) {
    Entry("mnuThemeStars")->trigger();

    Entry("mnuThemeCustom")->trigger();

    // Custom only asks for the browser. The name and mark stay on the set chosen before.
    EXPECT_EQ(requests, std::vector<std::string>{"browser"});
    EXPECT_EQ(options.PlimSetName, "stars");
    EXPECT_EQ(CheckedPlimSets(), std::vector<std::string>{"mnuThemeStars"});
}

TEST_F(MainWindowTest, CommandsAreReportedToTheProgram) {
    for (const char* name :
         {"mnuViewHigh", "mnuStatistics", "mnuTop50", "mnuTodaysTop50", "mnuHowToPlay", "mnuAbout", "mnuCompSetup"})
        Entry(name)->trigger();
    // Reported in the order triggered. New Game is not reported; it starts a game directly.
    EXPECT_EQ(requests,
              (std::vector<std::string>{"high", "stats", "top50", "todaysTop50", "help", "about", "setup"}));

    const int started = counters.GamesStarted;
    Entry("mnuNewGame")->trigger();
    EXPECT_EQ(counters.GamesStarted, started + 1);
}

TEST_F(MainWindowTest, ShortcutsWorkInTheShownWindow) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const int started = counters.GamesStarted;

    // Shortcuts are tested in a shown, active window, where F2 starts a game and F6 asks for the
    // high scores.
    QTest::keyClick(window.get(), Qt::Key_F2);
    QTest::keyClick(window.get(), Qt::Key_F6);

    EXPECT_EQ(counters.GamesStarted, started + 1);
    EXPECT_EQ(std::count(requests.begin(), requests.end(), "high"), 1);
}

class BoardClickTest : public MainWindowTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(BoardClickTest, LeftOrMiddleReleaseOnTheBoardPlaysATurn) {
    SetBoardWithOnePair();
    const uint8_t above = state.Board.At(1, state.BoardHeight - 1);
    // A release on the pair clears both 3s for 3 points. Column 1 drops one place, leaving its top
    // cell empty, and two sprite draws are recorded.
    QTest::mouseRelease(&window->Board(), GetParam(), Qt::NoModifier, CellCentre(1, state.BoardHeight));
    EXPECT_EQ(state.Score, 3);
    EXPECT_EQ(state.Board.At(1, state.BoardHeight), above);  // the column fell into the gap
    EXPECT_EQ(state.Board.At(1, 1), 0);
    EXPECT_EQ(fake.EventsStartingWith("sprite:").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BoardClickTest, ::testing::Values(Qt::LeftButton, Qt::MiddleButton));

// The end of a game whose score cannot be sent switches competing off: the
// marks follow what a turn changed, as they follow every command.
TEST_F(MainWindowTest, MarksFollowWhatATurnChanged) {
    // An empty board but for the pair, so clearing it ends the game. `onSubmit` switches competing
    // off while the score is being sent.
    state.Board = BoardGrid(state.BoardWidth, state.BoardHeight);
    state.Board.Set(1, state.BoardHeight, 3);
    state.Board.Set(2, state.BoardHeight, 3);
    fake.onSubmit = [this] { options.CompeteOnline = false; };
    ASSERT_TRUE(Entry("mnuCompete")->isChecked());

    QTest::mouseRelease(&window->Board(), Qt::LeftButton, Qt::NoModifier, CellCentre(1, state.BoardHeight));

    ASSERT_FALSE(state.GameInProgress);
    EXPECT_FALSE(Entry("mnuCompete")->isChecked());
}

TEST_F(MainWindowTest, RightReleaseOpensThePlimSetsMenuAndClearsNothing) {
    window->show();
    // Checked both during a game and after it. The menu is hidden after each pass so the next one
    // can see it open again.
    for (bool inProgress : {true, false}) {
        SetBoardWithOnePair();
        state.GameInProgress = inProgress;
        const BoardGrid board = state.Board;

        QTest::mouseRelease(&window->Board(), Qt::RightButton, Qt::NoModifier, CellCentre(1, state.BoardHeight));

        EXPECT_TRUE(window->Menus().themes->isVisible()) << inProgress;
        EXPECT_TRUE(state.Board == board);
        EXPECT_EQ(state.Score, 0);
        // A right release draws, plays and saves nothing.
        EXPECT_TRUE(fake.events.empty());
        window->Menus().themes->hide();
    }
}

TEST_F(MainWindowTest, TypedCharactersAreReported) {
    window->show();
    QTest::keyClick(window.get(), Qt::Key_G);
    QTest::keyClick(&window->Board(), Qt::Key_C);
    // Some platforms give Enter no text; it still types a character, on the window as on the board.
    QKeyEvent enterWithoutText(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString());
    QApplication::sendEvent(window.get(), &enterWithoutText);
    // G and C arrive lowercase, whether typed on the window or on the board, and Enter without
    // text still gives '\r'.
    EXPECT_EQ(typed, QStringLiteral("gc\r"));
}

TEST_F(MainWindowTest, ActivationRestoresTheCaptionAndIsReported) {
    window->setWindowTitle(QStringLiteral("something else"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window.get(), &activate);
    // Activation puts this caption back whatever the title was.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quandrelo 1.5"));
    EXPECT_EQ(requests, std::vector<std::string>{"activated"});
}

TEST_F(MainWindowTest, ClosingAndExitAreReportedApart) {
    Entry("mnuExit")->trigger();
    EXPECT_EQ(requests, std::vector<std::string>{"exit"});

    requests.clear();
    window->show();
    window->close();
    EXPECT_EQ(requests, std::vector<std::string>{"close"});
    // Exit and closing the shown window each send only their own signal.
    EXPECT_TRUE(fake.events.empty()) << "the window itself neither saves nor ends the program";
}

// The program pauses work no one can see while the window is off the screen.
TEST_F(MainWindowTest, LeavingAndComingBackOntoTheScreenAreReported) {
    std::vector<bool> onScreen;
    QObject::connect(window.get(), &MainWindow::OnScreenChanged, [&](bool on) { onScreen.push_back(on); });
    const auto reports = [&](std::vector<bool> expected) {
        // Waits up to 10 seconds for the reports while events are processed, since window state
        // changes may be reported after the calls return.
        EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen.size() >= expected.size(); }, 10000));
        EXPECT_EQ(onScreen, expected);
    };
    window->show();
    reports({true});
    window->showMinimized();
    reports({true, false});
    window->showNormal();
    reports({true, false, true});
    window->hide();
    reports({true, false, true, false});
}

// The comforts: the group under the pointer is outlined with its points, and
// the keyboard plays as the mouse does. Wired as the program wires them.
class ComfortsTest : public MainWindowTest {
protected:
    // Shown so pointer moves reach the board, with the one-pair board in place.
    ComfortsTest() {
        window->show();
        SetBoardWithOnePair();
    }
    void PointAt(int column, int row) { QTest::mouseMove(&window->Board(), CellCentre(column, row)); }
    QString Points() const { return window->Board().GroupPoints(); }
};

TEST_F(ComfortsTest, TheGroupUnderThePointerIsOutlinedWithItsPointsWhileAGameRuns) {
    PointAt(1, state.BoardHeight);
    // The two 3s are worth "+3".
    EXPECT_EQ(Points(), QStringLiteral("+3"));
    EXPECT_FALSE(window->Board().GroupOutline().isEmpty());

    // A lone block forms no group, so no points are shown.
    PointAt(5, 3);  // a block without a neighbour of its type
    EXPECT_TRUE(Points().isEmpty());

    PointAt(2, state.BoardHeight);
    EXPECT_EQ(Points(), QStringLiteral("+3"));
    QEvent leave(QEvent::Leave);
    // Leaving the board clears the preview.
    QApplication::sendEvent(&window->Board(), &leave);
    EXPECT_TRUE(Points().isEmpty());

    state.GameInProgress = false;
    PointAt(1, state.BoardHeight);
    EXPECT_TRUE(Points().isEmpty()) << "nothing after the game";
}

TEST_F(ComfortsTest, GroupPreviewSwitchedOffShowsNothingAndIsKept) {
    PointAt(1, state.BoardHeight);
    // Checked first, so that trigger() toggles it off.
    Entry("mnuGroupPreview")->setChecked(true);
    Entry("mnuGroupPreview")->trigger();  // unchecks it
    EXPECT_TRUE(Points().isEmpty());
    EXPECT_FALSE(comforts.GroupPreview());
    // The switch is kept in the settings file as "False" under Comforts/GroupPreview.
    EXPECT_EQ(store.Read(u"Comforts", u"GroupPreview", {}), QStringLiteral("False"));

    PointAt(2, state.BoardHeight);
    EXPECT_TRUE(Points().isEmpty());
}

TEST_F(ComfortsTest, ArrowKeysMoveACursorThatSpaceAndEnterPlay) {
    EXPECT_FALSE(window->CursorCell());
    QTest::keyClick(window.get(), Qt::Key_Up);  // the first press shows the cursor where blocks settle
    EXPECT_EQ(window->CursorCell(), std::make_pair(1, int(state.BoardHeight)));
    QTest::keyClick(window.get(), Qt::Key_Left);
    QTest::keyClick(window.get(), Qt::Key_Down);
    // Left and Down from the bottom-left corner are held at the board's edge.
    EXPECT_EQ(window->CursorCell(), std::make_pair(1, int(state.BoardHeight))) << "the cursor stays on the board";
    EXPECT_EQ(Points(), QStringLiteral("+3")) << "the preview follows the cursor";
    EXPECT_FALSE(window->Board().CursorRect().isEmpty());

    QTest::keyClick(&window->Board(), Qt::Key_Space);

    EXPECT_EQ(state.Score, 3);
    // Space plays the cursor's group and is still reported as a typed character.
    EXPECT_EQ(typed, QStringLiteral(" ")) << "the typed commands still see the Space";

    QTest::keyClick(window.get(), Qt::Key_Right);
    EXPECT_EQ(window->CursorCell(), std::make_pair(2, int(state.BoardHeight)));
    PointAt(4, 4);  // the pointer takes over
    // Moving the pointer removes the keyboard cursor and its rectangle.
    EXPECT_FALSE(window->CursorCell());
    EXPECT_TRUE(window->Board().CursorRect().isEmpty());
}

}  // namespace
}  // namespace quandrelo
