#pragma once

#include <QObject>

namespace quandrelo {

class BestLineSearch;
class ComfortSettings;
class Game;
class GameWatcher;
class GroupPreviewer;
class MainWindow;

// What the player's play on the board and the main window's game commands do
// to the game: one handler for each of the window's signals about them, each
// running its steps in order. The program and the main window's tests wire
// the window through it alike.
class GameCommands final : public QObject {
public:
    // Connects each of these signals of `window` to its handler.
    GameCommands(MainWindow& window, Game& game, GroupPreviewer& preview, ComfortSettings& comforts,
                 GameWatcher& watcher, BestLineSearch& bestLine);

    void OnNewGameRequested();
    // A click on a cell of the board, or Space or Enter on the keyboard cursor.
    void OnCellReleased(int column, int row);
    void OnSizeChosen(int sizeOption);
    void OnBlockTypesChosen(int types);
    void OnSoundModeChosen(int mode);
    void OnAnimateToggled(bool on);
    void OnCompeteToggled(bool on);
    void OnPointerOverCell(int column, int row);
    void OnPointerLeftBoard();
    void OnGroupPreviewToggled(bool on);

    // The last step of every command that may put another board in play,
    // here or in the program: the preview and the best-line search follow it.
    void FollowTheBoard();

private:

    Game& game_;
    GroupPreviewer& preview_;
    ComfortSettings& comforts_;
    GameWatcher& watcher_;
    BestLineSearch& bestLine_;
};

}  // namespace quandrelo
