// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <utility>

#include "game/BoardGrid.h"

namespace quandrelo {

class Game;
class QtBoardView;

// While the pointer or the keyboard cursor rests on a cell, the group a click
// there would clear is outlined on the board with its points, when the player
// wants that. It remembers where the pointer rests, so a board that changed
// under a resting pointer (a turn, a new game) can be previewed again.
class GroupPreviewer {
public:
    GroupPreviewer(const Game& game, QtBoardView& view, bool wanted);

    // The pointer or the keyboard cursor came to rest on a cell.
    void RestOn(int column, int row);
    // Nothing rests on the board any more.
    void LeaveBoard();
    // Takes the outline away; where the pointer rests is kept.
    void Hide();
    // Outlines the group where the pointer rests on the board as it is now.
    void ShowAgain();
    // Outlines what a click on (column, row) would take, a lone block too,
    // until the pointer moves to another cell or the board changes: showing
    // the preview again keeps it.
    void ShowHint(int column, int row);

    void SetWanted(bool wanted);
    bool Wanted() const { return wanted_; }

private:
    const Game& game_;
    QtBoardView& view_;
    bool wanted_;
    std::optional<std::pair<int, int>> restingOn_;
    // The hint shown, with the board it was found on.
    struct ShownHint {
        int Column;
        int Row;
        BoardGrid Board;
    };
    std::optional<ShownHint> hint_;
};

}  // namespace quandrelo
