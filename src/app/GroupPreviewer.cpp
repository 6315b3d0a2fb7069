// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GroupPreviewer.h"

#include "display/QtBoardView.h"
#include "game/Game.h"
#include "game/GroupPreview.h"

namespace quandrelo {

GroupPreviewer::GroupPreviewer(const Game& game, QtBoardView& view, bool wanted)
    : game_(game), view_(view), wanted_(wanted) {}

// Resting on a new cell drops any hint shown.
void GroupPreviewer::RestOn(int column, int row) {
    restingOn_ = std::make_pair(column, row);
    hint_.reset();
    ShowAgain();
}

void GroupPreviewer::LeaveBoard() {
    restingOn_.reset();
    Hide();
}

void GroupPreviewer::Hide() {
    hint_.reset();
    view_.HideGroupPreview();
}

void GroupPreviewer::ShowAgain() {
    // A hint survives while the board is unchanged; once a turn changes the board, the hint is
    // dropped and the pointer's group shows instead.
    if (hint_ && hint_->Board == game_.State().Board) {
        ShowHint(hint_->Column, hint_->Row);
        return;
    }
    hint_.reset();
    // A group is looked up only when the preview is wanted and the pointer rests on the board.
    const auto group = wanted_ && restingOn_ ? game_.PreviewGroup(restingOn_->first, restingOn_->second) : std::nullopt;
    if (group)
        view_.ShowGroupPreview(*group, restingOn_->first, restingOn_->second);
    else
        Hide();
}

void GroupPreviewer::ShowHint(int column, int row) {
    // The board is kept with the hint so ShowAgain can tell when it has changed.
    hint_ = ShownHint{column, row, game_.State().Board};
    // A lone block scores nothing: its outline carries no points.
    const auto group = FindGroup(game_.State().Board, column, row);
    // With no group found, the hinted cell is outlined alone.
    view_.ShowHint(group.value_or(GroupPreview{{{column, row}}, 0}), column, row);
}

void GroupPreviewer::SetWanted(bool wanted) {
    wanted_ = wanted;
    ShowAgain();
}

}  // namespace quandrelo
