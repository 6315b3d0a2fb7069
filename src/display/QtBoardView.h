#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>

#include "display/FramePacer.h"
#include "game/GameState.h"
#include "game/Ports.h"

class QPainter;

namespace quandrelo {

class BoardSurface;
class WorkSurfaces;

// What the board view asks of the main window around it.
struct BoardViewHooks {
    std::function<void(int16_t)> showSizeChecked;  // moves the size menu's check mark
    std::function<void()> boardResized;            // the window refits itself to the board surface
};

// The board renderer: draws the game state onto the board surface from the
// work surfaces, and sizes the surface for a new board.
class QtBoardView final : public BoardView {
public:
    QtBoardView(const GameState& state, WorkSurfaces& surfaces, BoardSurface& surface, BoardViewHooks hooks);

    void DrawBoard() override;
    void DrawSpriteOnCell(Sprite sprite, int column, int row) override;
    void SetKeptImage(bool on) override;
    void ResetBoardText() override;
    void SizeBoardWindow() override;
    void ScaleBackground() override;
    void ShowSizeChecked(int16_t sizeOption) override;

    // Prints one line into the kept image at the text position, in the
    // current text colour and size, and moves to the start of the next line.
    // It shows at the next refresh of the surface.
    void PrintText(const QString& text);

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

    void DrawCells();
    void DrawTexts();
    void Print(QPainter& painter, const QString& text);

    const GameState& state_;
    WorkSurfaces& surfaces_;
    BoardSurface& surface_;
    BoardViewHooks hooks_;
    TextState text_;
    SteadyFrameClock steadyClock_;
    FramePacer pacer_{steadyClock_};
};

// A whole number as printed on a surface: a blank or minus sign, the digits,
// a trailing blank (" 4 ", "-3 ").
QString NumberPrintForm(int value);

}  // namespace quandrelo
