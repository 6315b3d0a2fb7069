#pragma once

namespace quandrelo {

class Game;
class MainWindow;

// Links the main window's game commands (new game, a click on a cell, the
// size, block types, sound, Animate and Compete Online entries) to the rules.
// The program and the main window's tests wire them the same way.
void ConnectGameCommands(MainWindow& window, Game& game);

}  // namespace quandrelo
