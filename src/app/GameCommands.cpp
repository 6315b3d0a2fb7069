#include "app/GameCommands.h"

#include "app/BestLineSearch.h"
#include "app/GroupPreviewer.h"
#include "display/MainWindow.h"
#include "game/Game.h"
#include "game/GameWatcher.h"
#include "records/ComfortSettings.h"

namespace quandrelo {

GameCommands::GameCommands(MainWindow& window, Game& game, GroupPreviewer& preview, ComfortSettings& comforts,
                           GameWatcher& watcher, BestLineSearch& bestLine)
    : game_(game), preview_(preview), comforts_(comforts), watcher_(watcher), bestLine_(bestLine) {
    connect(&window, &MainWindow::NewGameRequested, this, &GameCommands::OnNewGameRequested);
    connect(&window, &MainWindow::CellReleased, this, &GameCommands::OnCellReleased);
    connect(&window, &MainWindow::SizeChosen, this, &GameCommands::OnSizeChosen);
    connect(&window, &MainWindow::BlockTypesChosen, this, &GameCommands::OnBlockTypesChosen);
    connect(&window, &MainWindow::SoundModeChosen, this, &GameCommands::OnSoundModeChosen);
    connect(&window, &MainWindow::AnimateToggled, this, &GameCommands::OnAnimateToggled);
    connect(&window, &MainWindow::CompeteToggled, this, &GameCommands::OnCompeteToggled);
    connect(&window, &MainWindow::PointerOverCell, this, &GameCommands::OnPointerOverCell);
    connect(&window, &MainWindow::PointerLeftBoard, this, &GameCommands::OnPointerLeftBoard);
    connect(&window, &MainWindow::GroupPreviewToggled, this, &GameCommands::OnGroupPreviewToggled);
}

void GameCommands::OnNewGameRequested() {
    game_.NewGame();
    FollowTheBoard();
}

void GameCommands::OnCellReleased(int column, int row) {
    // A click on a game being watched takes the board over: it is no turn.
    if (watcher_.Stop()) return;
    // The outline must not stand over a board the turn is changing.
    preview_.Hide();
    // The turn runs to its end: at the game's end that includes the results,
    // the high-score windows and the save.
    game_.ClickCell(column, row);
    FollowTheBoard();
}

void GameCommands::OnSizeChosen(int sizeOption) {
    game_.ChooseSize(static_cast<int16_t>(sizeOption));
    FollowTheBoard();
}

void GameCommands::OnBlockTypesChosen(int types) {
    game_.ChooseBlockTypes(types);
    FollowTheBoard();
}

void GameCommands::FollowTheBoard() {
    preview_.ShowAgain();
    bestLine_.Follow(game_.State());
}

void GameCommands::OnSoundModeChosen(int mode) { game_.ChooseSoundMode(mode); }

void GameCommands::OnAnimateToggled(bool on) { game_.SetAnimate(on); }

void GameCommands::OnCompeteToggled(bool on) { game_.SetCompeteOnline(on); }

void GameCommands::OnPointerOverCell(int column, int row) { preview_.RestOn(column, row); }

void GameCommands::OnPointerLeftBoard() { preview_.LeaveBoard(); }

void GameCommands::OnGroupPreviewToggled(bool on) {
    comforts_.SetGroupPreview(on);
    preview_.SetWanted(on);
}

}  // namespace quandrelo
