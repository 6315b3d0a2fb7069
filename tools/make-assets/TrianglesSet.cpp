// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include <vector>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

// A dark low-polygon surface: a jittered grid cut into triangles, each a
// slightly different shade.
QImage Background() {
    return PaintedBackground([](QPainter& painter) {
        // The 13 by 9 cells need 14 by 10 = 140 corner points over the 720 by 480 canvas, so each
        // cell is about 55.4 px wide and 53.3 px high.
        constexpr int kColumns = 13, kRows = 9;
        Lcg random(314);
        std::vector<QPointF> grid;
        for (int row = 0; row <= kRows; ++row)
            for (int column = 0; column <= kColumns; ++column) {
                // Border points stay on the edge so the triangles reach the canvas edges. Inner
                // jitter of ±20 and ±18 leaves neighbours at least 55.4 - 40 = 15.4 and 53.3 - 36
                // = 17.3 px apart, so no triangle flips over.
                const bool edgeX = column == 0 || column == kColumns, edgeY = row == 0 || row == kRows;
                const double x = column * 720.0 / kColumns + (edgeX ? 0 : random.Between(-20, 20));
                const double y = row * 480.0 / kRows + (edgeY ? 0 : random.Between(-18, 18));
                grid.emplace_back(x, y);
            }
        // Points are stored row by row, 14 to a row. For example, column 2 of row 1 is grid[1 * 14
        // + 2] = grid[16].
        const auto at = [&](int column, int row) { return grid[static_cast<size_t>(row * (kColumns + 1) + column)]; };
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                // a and b are the cell's top corners and c and d its bottom ones, so both halves
                // share the diagonal a–d.
                const QPointF a = at(column, row), b = at(column + 1, row), c = at(column, row + 1),
                              d = at(column + 1, row + 1);
                for (const QPainterPath& half : {Polygon({a, b, d}), Polygon({a, d, c})}) {
                    // Half of the light is random and half falls with depth, from 0.5 * (1 -
                    // 0.5/9) ≈ 0.47 on the top row to 0.5 * (1 - 8.5/9) ≈ 0.03 on the bottom row,
                    // so the surface darkens downwards.
                    const double light = random.Between(0.0, 1.0) * 0.5 + 0.5 * (1.0 - (row + 0.5) / kRows);
                    // Light 0 gives (18, 30, 44) and light 1 gives (40, 60, 78), a narrow dark
                    // blue range.
                    const QColor shade(static_cast<int>(18 + 22 * light), static_cast<int>(30 + 30 * light),
                                       static_cast<int>(44 + 34 * light));
                    // Each triangle is outlined in its own shade, so shared edges are painted over
                    // and nothing behind shows between neighbours.
                    painter.setPen(QPen(shade, 0.8));
                    painter.setBrush(shade);
                    painter.drawPath(half);
                }
            }
    });
}

// There is one shape per block type, in the order DrawTriangles pairs them with colours.
enum class Pointing { Up, Down, Left, Right, CornerTopLeft, CornerBottomRight, Triple };

// All coordinates sit inside a 30 by 30 cell with a margin of about 2 px.
QPainterPath Shape(Pointing pointing) {
    switch (pointing) {
        case Pointing::Up: return Polygon({{15, 2}, {28, 26}, {2, 26}});
        case Pointing::Down: return Polygon({{2, 4}, {28, 4}, {15, 28}});
        case Pointing::Left: return Polygon({{2, 15}, {26, 2}, {26, 28}});
        case Pointing::Right: return Polygon({{4, 2}, {28, 15}, {4, 28}});
        case Pointing::CornerTopLeft: return Polygon({{2, 2}, {27, 2}, {2, 27}});
        case Pointing::CornerBottomRight: return Polygon({{28, 3}, {28, 28}, {3, 28}});
        // Triple is not a single polygon, so it falls through to the compound path built below.
        case Pointing::Triple: break;
    }
    // Three half-height triangles fill the upper row (y 2 to 14) and the two lower corners (y 15
    // to 27), with a 1 px gap between the rows.
    QPainterPath three = Polygon({{15, 2}, {21.5, 14}, {8.5, 14}});
    three.addPath(Polygon({{8.5, 15}, {15, 27}, {2, 27}}));
    three.addPath(Polygon({{21.5, 15}, {28, 27}, {15, 27}}));
    return three;
}

QImage Triangle(Pointing pointing, const QColor& colour) {
    return KeyedSprite([&](QPainter& painter) {
        // The diagonal gradient is lighter at the top-left and darker at the bottom-right, across
        // the whole cell.
        QLinearGradient fill(0, 0, 30, 30);
        fill.setColorAt(0.0, colour.lighter(140));
        fill.setColorAt(0.55, colour);
        fill.setColorAt(1.0, colour.darker(135));
        // Miter joins keep the triangles' points sharp instead of rounding them.
        painter.setPen(QPen(colour.darker(330), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(fill);
        painter.drawPath(Shape(pointing));
    });
}

}  // namespace

SetPictures DrawTriangles() {
    // SetStrip numbers types from 1, hence the type - 1 below. Type 1 is an upward red triangle
    // and type 7 is the cyan Triple.
    const Pointing pointings[kBlockTypes] = {Pointing::Up,    Pointing::Down,          Pointing::Left,
                                             Pointing::Right, Pointing::CornerTopLeft, Pointing::CornerBottomRight,
                                             Pointing::Triple};
    const QColor colours[kBlockTypes] = {QColor(230, 70, 70), QColor(70, 130, 240), QColor(80, 200, 100),
                                         QColor(245, 205, 60), QColor(180, 100, 230), QColor(245, 140, 50),
                                         QColor(70, 215, 215)};
    const MarkerTints tints{QColor(170, 255, 200), QColor(72, 82, 84), QColor(235, 225, 200)};
    return {Background(), SetStrip([&](int type) { return Triangle(pointings[type - 1], colours[type - 1]); }, tints)};
}

}  // namespace assets
