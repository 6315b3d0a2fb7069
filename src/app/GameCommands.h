#pragma once

#include <functional>

namespace quandrelo {

class ComfortSettings;
class Game;
class MainWindow;
class QtBoardView;

// Links the main window's game commands (new game, a click on a cell, the
// size, block types, sound, Animate and Compete Online entries) to the rules.
// The program and the main window's tests wire them the same way.
void ConnectGameCommands(MainWindow& window, Game& game);

// While the pointer or the keyboard cursor rests on a cell, the group a click
// there would clear is outlined with its points, when the player wants that.
// Connect it before the game commands, so a click hides the outline before
// its turn, and call the returned function after each turn and new board.
std::function<void()> ConnectGroupPreview(MainWindow& window, Game& game, QtBoardView& view, ComfortSettings& comforts);

}  // namespace quandrelo
