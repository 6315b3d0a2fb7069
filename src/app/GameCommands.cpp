#include "app/GameCommands.h"

#include "display/MainWindow.h"
#include "game/Game.h"

namespace quandrelo {

void ConnectGameCommands(MainWindow& window, Game& game) {
    QObject::connect(&window, &MainWindow::NewGameRequested, &window, [&game] { game.NewGame(); });
    QObject::connect(&window, &MainWindow::CellReleased, &window,
                     [&game](int column, int row) { game.ClickCell(column, row); });
    QObject::connect(&window, &MainWindow::SizeChosen, &window,
                     [&game](int size) { game.ChooseSize(static_cast<int16_t>(size)); });
    QObject::connect(&window, &MainWindow::BlockTypesChosen, &window, [&game](int types) { game.ChooseBlockTypes(types); });
    QObject::connect(&window, &MainWindow::SoundModeChosen, &window, [&game](int mode) { game.ChooseSoundMode(mode); });
    QObject::connect(&window, &MainWindow::AnimateToggled, &window, [&game](bool on) { game.SetAnimate(on); });
    QObject::connect(&window, &MainWindow::CompeteToggled, &window, [&game](bool on) { game.SetCompeteOnline(on); });
}

}  // namespace quandrelo
