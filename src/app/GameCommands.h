// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>

#include <functional>
#include <optional>

#include "app/BestLineSearch.h"
#include "display/GameOverWindow.h"
#include "game/GameRecord.h"
#include "game/GameWatcher.h"
#include "game/Ports.h"

namespace quandrelo {

class ComfortSettings;
class Game;
class GroupPreviewer;
class MainWindow;
class TypedCommands;

// Every command on the board: play on it, the game's own menu commands, the
// board codes, Undo and Redo, Hint and the watches, with the best line
// searched meanwhile and the results' notes on it. Each runs in one wrapper,
// which stops a running watch first and follows the board last (the group
// preview, the best-line search, the menu marks), so that no command has to
// remember either. The program and the main window's tests wire the window
// through it alike.
class GameCommands final : public QObject, public ResultsWindow, public ResultsNotesSource {
    Q_OBJECT
public:
    struct Parts {
        MainWindow& Window;
        Game& Rules;
        TypedCommands& Typed;
        GroupPreviewer& Preview;
        ComfortSettings& Comforts;
        // The results window the game's end is shown in.
        ResultsWindow& Results;
        TurnWaiter& Waiter;
        Clock& Time;
        MessageBoxes& Messages;
        // Runs first on each best-line search's thread.
        std::function<void()> OnSearchThreadStart;
    };

    // Connects each of the main window's signals about the board and the
    // game's options to its handler.
    explicit GameCommands(Parts parts);

    // New Game on the results window or the high-score table.
    void NewGameFromDialog();
    // Watch Best Line on the results window: the line plays once no window is
    // open any more.
    void WatchBestLine();

    // The results port: the game's end stops the search on its board before
    // the results report what it found.
    void ShowResults(const GameResult& result) override;
    ResultsNotes NotesForResults() override;

    // The program is closing: a watch under way ends first, handing its board
    // over, and `finishClosing` runs once it has (at once when none runs). No
    // command runs and no search starts any more.
    void EndForClosing(std::function<void()> finishClosing);

    // The last step of every command on the board, and of the start once the
    // first board has shown: the group preview, the best-line search and the
    // menu marks follow the board in play.
    void FollowTheBoard();

    const BestLineSearch& BestLine() const { return bestLine_; }

private:
    // What a command does when it arrives during a watch: play on the board
    // only takes the board over; a command that puts another board in play
    // stops the watch and goes on.
    enum class DuringAWatch { OnlyStop, StopAndGoOn };

    // The one wrapper every command on the board runs in.
    void OnTheBoard(DuringAWatch rule, const std::function<void()>& command);
    // Connects `signal` of the main window to `command`, run in the wrapper.
    template <typename Signal, typename... Args>
    void ConnectBoardCommand(Signal signal, DuringAWatch rule, void (GameCommands::*command)(Args...));
    void NewGame();
    void PlayCell(int column, int row);
    void ChooseSize(int sizeOption);
    void ChooseBlockTypes(int types);
    void TypeCharacter(QChar character);
    void PlayBoardFromCode();
    void ReplayBoard();
    void PlayTodaysBoard();
    void Undo();
    void Redo();
    void Hint();
    void WatchGameFromRecord();
    void WatchOnceNoWindowIsOpen(const GameRecord& record);
    // Plays `record` for the player to watch, and says why when it cannot.
    void Watch(const GameRecord& record);

    MainWindow& window_;
    Game& game_;
    TypedCommands& typed_;
    GroupPreviewer& preview_;
    ComfortSettings& comforts_;
    ResultsWindow& results_;
    Clock& clock_;
    MessageBoxes& messages_;
    GameWatcher watcher_;
    BestLineSearch bestLine_;
    // The best line of the game that ended last, for its results.
    std::optional<SolverLine> finishedBest_;
    // What runs once the watch under way has handed its board over.
    std::function<void()> afterTheWatch_;
    bool closing_ = false;
};

}  // namespace quandrelo
