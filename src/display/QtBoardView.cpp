// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/QtBoardView.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <set>
#include <cstdlib>
#include <utility>

#include "display/BoardSurface.h"
#include "look/DialogLook.h"
#include "display/WorkSurfaces.h"
#include "display/BoardGeometry.h"
#include "platform/Surface.h"
#include "platform/TransBlt.h"

namespace quandrelo {

namespace {

constexpr int kCell = kCellPixels;
constexpr unsigned kStreakYellow = 0x0000FFFF;
constexpr unsigned kGameOverRed = 0x000000FF;

// The board's texts use the application's default face (DejaVu Sans on a
// stock Debian desktop). Point sizes are taken at 96 dots per inch, the
// standard screen the board's pixel layout was made for, so the texts keep
// their place against the 30-pixel cells on any display.
QFont BoardFont(double points) {
    QFont font;
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    return font;
}

}  // namespace

QString NumberPrintForm(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(std::abs(static_cast<long long>(value))) +
           QStringLiteral(" ");
}

QString BoardNotice(const GameState& state) {
    return state.Watching && state.GameInProgress
               ? QCoreApplication::translate("QtBoardView", "Watching: click or press a key to take over")
               : QString();
}

QtBoardView::QtBoardView(const GameState& state, WorkSurfaces& surfaces, BoardSurface& surface)
    : state_(state), surfaces_(surfaces), surface_(surface) {}

void QtBoardView::DrawBoard() {
    HideGroupPreview();
    surface_.SetKeptImage(true);
    surface_.EraseTexts();
    DrawCells();
    DrawTexts();
    surface_.SetNotice(BoardNotice(state_));
    pacer_.WaitForNextFrame();
    surface_.Refresh();
}

void QtBoardView::DrawCells() {
    QImage& kept = surface_.KeptImage();
    const QImage& tiles = surfaces_.picScaleBG;
    const int columns = state_.BoardWidth;
    const int rows = state_.BoardHeight;
    const int cellsWidth = columns * kCell;
    const int cellsHeight = rows * kCell;

    // The rectangle to clear is wider and taller than the interior on purpose:
    // it clips to the surface. Where the tiles cover the cells, only the strips
    // right of and below them can still show black, so only those are filled.
    if (tiles.depth() == 32 && tiles.width() >= cellsWidth && tiles.height() >= cellsHeight) {
        FillBlack(kept, QRect(cellsWidth, 0, kCell, cellsHeight + kCell));
        FillBlack(kept, QRect(0, cellsHeight, cellsWidth + kCell, kCell));
    } else {
        FillBlack(kept, QRect(0, 0, cellsWidth + kCell, cellsHeight + kCell));
    }

    // Sprites without a transparent pixel hide their tile completely: such a
    // cell gets the sprite alone, which leaves the same pixels.
    std::array<const QImage*, 8> sprites{};  // by block type; 0 unused
    std::array<bool, 8> covers{};
    for (int type = 1; type <= 7; ++type) {
        sprites[type] = state_.GameInProgress ? &surfaces_.picBlock(type) : &surfaces_.picSkull;
        covers[type] = CoversWholly(*sprites[type], kCell, kCell);
    }

    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const int x = (column - 1) * kCell;
            const int y = (row - 1) * kCell;
            const uint8_t block = state_.Board.AtOrEmpty(column, row);
            const bool hasSprite = block >= 1 && block <= 7;
            if (hasSprite && covers[block]) {
                CopyRect(kept, x, y, kCell, kCell, *sprites[block], 0, 0);
                continue;
            }
            CopyRect(kept, x, y, kCell, kCell, tiles, x, y);
            if (hasSprite) TransBlt(kept, x, y, kCell, kCell, *sprites[block]);
        }
    }
}

void QtBoardView::DrawTexts() {
    // Text positions are interior coordinates computed from the OUTER size W x H
    // (interior + 4). So the score's x = W - width - 7 = BoardWidth * 30 - 2 - width
    // in the interior: the line ends 2 pixels short of the last column's right edge.
    const double outerWidth = surface_.OuterSize().width();
    const double outerHeight = surface_.OuterSize().height();

    text_.points = state_.GameInProgress ? 16 : 18;
    const QColor textColor = FromBgr(static_cast<unsigned>(surfaces_.TextColor));

    const QString score = QCoreApplication::translate("QtBoardView", "Score: %1").arg(state_.Score);
    text_.color = textColor;
    text_.x = outerWidth - QFontMetricsF(BoardFont(text_.points)).horizontalAdvance(score) - 7;
    text_.y = 10;
    Print(score);

    if (state_.Click.Streak >= 20) {
        const QString streak = QCoreApplication::translate("QtBoardView", "Streak: %1").arg(state_.Click.Streak);
        text_.color = FromBgr(kStreakYellow);
        text_.x = outerWidth - QFontMetricsF(BoardFont(text_.points)).horizontalAdvance(streak) - 7;
        text_.y = 35;
        Print(streak);
    }

    if (!state_.GameInProgress) {
        const QString gameOver = QCoreApplication::translate("QtBoardView", "GAME OVER!");
        text_.color = FromBgr(kGameOverRed);
        text_.points = 24;
        const QFontMetricsF metrics(BoardFont(text_.points));
        text_.x = (outerWidth - metrics.horizontalAdvance(gameOver)) / 2;
        text_.y = (outerHeight - metrics.height()) / 2;
        Print(gameOver);
    }

    text_.color = textColor;
    text_.points = 16;
    TransBlt(surface_.KeptImage(), 15, 10, kCell, kCell, surfaces_.picBomb);
    text_.x = 50;
    text_.y = 10;
    Print(NumberPrintForm(state_.OneBombs));
}

void QtBoardView::Print(const QString& text) {
    const QFont font = BoardFont(text_.points);
    const QFontMetricsF metrics(font);
    // The text position is the top of the line; the surface wants the baseline.
    surface_.DrawText(QPointF(text_.x, text_.y + metrics.ascent()), font, text_.color, text);
    text_.x = 0;
    text_.y += metrics.height();
}

void QtBoardView::PrintText(const QString& text) { Print(text); }

void QtBoardView::ShowGroupPreview(const GroupPreview& group, int column, int row) {
    ShowOutline(group, column, row, false);
}

void QtBoardView::ShowHint(const GroupPreview& group, int column, int row) { ShowOutline(group, column, row, true); }

void QtBoardView::ShowOutline(const GroupPreview& group, int column, int row, bool hint) {
    // The outline runs along every cell edge that faces a cell outside the group.
    std::set<std::pair<int, int>> inGroup(group.Cells.begin(), group.Cells.end());
    QPainterPath outline;
    const auto edge = [&outline](int x1, int y1, int x2, int y2) {
        outline.moveTo(x1, y1);
        outline.lineTo(x2, y2);
    };
    for (const auto& [c, r] : group.Cells) {
        const int left = (c - 1) * kCell;
        const int top = (r - 1) * kCell;
        if (!inGroup.count({c - 1, r})) edge(left, top, left, top + kCell);
        if (!inGroup.count({c + 1, r})) edge(left + kCell, top, left + kCell, top + kCell);
        if (!inGroup.count({c, r - 1})) edge(left, top, left + kCell, top);
        if (!inGroup.count({c, r + 1})) edge(left, top + kCell, left + kCell, top + kCell);
    }
    const QPointF pointsAt(column * kCell - 6, (row - 1) * kCell - 20);
    QString points = group.Points > 0 ? QStringLiteral("+") + QString::number(group.Points) : QString();
    if (hint)
        points = points.isEmpty() ? QCoreApplication::translate("QtBoardView", "Hint")
                                  : QCoreApplication::translate("QtBoardView", "Hint %1").arg(points);
    surface_.SetGroupOutline(outline, points, pointsAt,
                             hint ? BoardSurface::Outline::Hint : BoardSurface::Outline::Preview);
}

void QtBoardView::HideGroupPreview() { surface_.SetGroupOutline({}, {}, {}); }

void QtBoardView::DrawSpriteOnCell(Sprite sprite, int column, int row) {
    const QImage& image = sprite == Sprite::Clear  ? surfaces_.picClear
                          : sprite == Sprite::Bomb ? surfaces_.picBomb
                                                   : surfaces_.picSkull;
    // Sprites of a turn show at once and vanish with the next DrawBoard.
    surface_.SetKeptImage(false);
    surface_.DrawSpriteNow(image, (column - 1) * kCell, (row - 1) * kCell);
}

void QtBoardView::SizeBoardWindow() {
    text_.color = FromBgr(static_cast<unsigned>(surfaces_.TextColor));
    text_.points = 16;
    surface_.SetOuterSize(BoardSurfaceWidth(state_.BoardWidth), BoardSurfaceHeight(state_.BoardHeight));
}

void QtBoardView::ScaleBackground() {
    surfaces_.ScaleBackground(surface_.OuterSize().width(), surface_.OuterSize().height());
}

}  // namespace quandrelo
