// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "display/FramePacer.h"
#include "game/GameState.h"
#include "game/GroupPreview.h"
#include "game/Ports.h"

namespace quandrelo {

class BoardSurface;
class WorkSurfaces;

// The board renderer: draws the game state onto the board surface from the
// work surfaces, and sizes the surface for a new board (the window around it
// follows the surface's size).
class QtBoardView final : public BoardView {
public:
    QtBoardView(const GameState& state, WorkSurfaces& surfaces, BoardSurface& surface);

    void DrawBoard() override;
    // The sprite goes straight to the screen and is not kept.
    void DrawSpriteOnCell(Sprite sprite, int column, int row) override;
    // Also puts the text back to the set's colour at 16 points for the new board.
    void SizeBoardWindow() override;
    void ScaleBackground() override;

    // Outlines the group that a click on (column, row) would clear, with its
    // points beside that cell, over the board until the next DrawBoard. A
    // hint is outlined in a look of its own.
    void ShowGroupPreview(const GroupPreview& group, int column, int row);
    void ShowHint(const GroupPreview& group, int column, int row);
    void HideGroupPreview();

    // Prints one line into the kept image at the text position, in the
    // current text colour and size, and moves to the start of the next line.
    // It shows at the next refresh of the surface.
    void PrintText(const QString& text);
    // Moves the text position down or up to `y`; x stays where the last print left it.
    void MoveTextTo(double y) { text_.y = y; }

    // Tests pass a clock that does not really wait.
    void SetFrameClock(FrameClock& clock) { pacer_.SetClock(clock); }

private:
    // The surface's text state, kept between calls like the surface's own.
    struct TextState {
        double x = 0;
        double y = 0;
        double points = 16;
        QColor color = Qt::white;
    };

    void ShowOutline(const GroupPreview& group, int column, int row, bool hint);
    void DrawCells();
    void DrawTexts();
    void Print(const QString& text);

    const GameState& state_;
    WorkSurfaces& surfaces_;
    BoardSurface& surface_;
    TextState text_;
    SteadyFrameClock steadyClock_;
    FramePacer pacer_{steadyClock_};
};

// The line the board shows over a game being watched, or nothing.
QString BoardNotice(const GameState& state);

// A whole number as printed on a surface: a blank or minus sign, the digits,
// a trailing blank (" 4 ", "-3 ").
QString NumberPrintForm(int value);

}  // namespace quandrelo
