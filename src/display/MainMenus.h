// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QObject;

namespace quandrelo {

// The main window's menu entries. Every action carries its menu name as
// objectName ("mnuNewGame", "mnuSizes3", ...), so code and tests find it by name.
struct MainMenus {
    QMenu* file = nullptr;
    QMenu* options = nullptr;
    QMenu* help = nullptr;
    QMenu* themes = nullptr;  // "&Plim Sets", also the board's right-click menu

    QAction* newGame = nullptr;
    QAction* multiplayer = nullptr;
    // Board codes, the game record and help with a game.
    QAction* copyCode = nullptr;
    QAction* playBoard = nullptr;
    QAction* replayBoard = nullptr;
    QAction* todaysBoard = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* hint = nullptr;
    QAction* watchGame = nullptr;
    QAction* viewHigh = nullptr;
    QAction* top50 = nullptr;
    QAction* todaysTop50 = nullptr;
    QAction* statistics = nullptr;
    QAction* exit = nullptr;

    std::array<QAction*, 5> blocks{};  // 3 .. 7 types
    std::array<QAction*, 5> sizes{};   // size options 1 .. 5
    QAction* animate = nullptr;
    QAction* groupPreview = nullptr;  // outlines the group under the pointer
    std::array<QAction*, 3> sound{};   // SoundMode 1 .. 3
    std::array<QAction*, 8> plimSets{};  // in PlimSetEntry order, "&Custom..." last
    QAction* compete = nullptr;
    QAction* compSetup = nullptr;

    QAction* howToPlay = nullptr;
    QAction* about = nullptr;
};

// Fills `bar` with the File, Options and Help menus, every check mark clear.
MainMenus BuildMainMenus(QMenuBar& bar);

}  // namespace quandrelo
