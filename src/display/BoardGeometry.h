// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <optional>
#include <utility>

namespace quandrelo {

// Every cell is drawn 30 x 30 pixels; cell (c, r) starts at ((c - 1) * 30, (r - 1) * 30).
constexpr int kCellPixels = 30;

// The board surface is the cells plus a 2-pixel border and a 1-pixel strip.
constexpr int BoardSurfaceWidth(int columns) { return columns * kCellPixels + 5; }
constexpr int BoardSurfaceHeight(int rows) { return rows * kCellPixels + 5; }

// The cell (column, row) under an interior pixel of a board of `columns` x
// `rows`, or nothing: the strip past the last cell belongs to no cell.
inline std::optional<std::pair<int, int>> CellAt(double x, double y, int columns, int rows) {
    if (!(x >= 0) || !(y >= 0)) return std::nullopt;
    const int column = static_cast<int>(std::floor(x / kCellPixels)) + 1;
    const int row = static_cast<int>(std::floor(y / kCellPixels)) + 1;
    if (column > columns || row > rows) return std::nullopt;
    return std::make_pair(column, row);
}

}  // namespace quandrelo
