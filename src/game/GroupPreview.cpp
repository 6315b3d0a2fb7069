// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GroupPreview.h"

namespace quandrelo {

std::optional<GroupPreview> FindGroup(const BoardGrid& board, int column, int row) {
    // An empty clicked cell has no group.
    const uint8_t type = board.AtOrEmpty(column, row);
    if (type == 0) return std::nullopt;

    constexpr int kColumnStep[4] = {-1, 1, 0, 0};
    constexpr int kRowStep[4] = {0, 0, -1, 1};
    std::vector<bool> seen(static_cast<size_t>(board.Width() * board.Height()), false);
    const auto mark = [&](int c, int r) {
        // The index is column-major. On a board 10 rows high, cell (2, 3) is 1 × 10 + 2 = 12.
        const size_t index = static_cast<size_t>((c - 1) * board.Height() + (r - 1));
        if (seen[index]) return false;
        seen[index] = true;
        return true;
    };

    GroupPreview group;
    mark(column, row);
    group.Cells.emplace_back(column, row);
    // Cells doubles as the breadth-first queue. It is walked by index and each pair is copied out,
    // because emplace_back may reallocate the vector.
    for (size_t next = 0; next < group.Cells.size(); ++next) {
        const auto [c, r] = group.Cells[next];
        for (int direction = 0; direction < 4; ++direction) {
            const int nc = c + kColumnStep[direction];
            const int nr = r + kRowStep[direction];
            if (board.AtOrEmpty(nc, nr) == type && mark(nc, nr)) group.Cells.emplace_back(nc, nr);
        }
    }
    // A block with no neighbour of its type has no group.
    if (group.Cells.size() < 2) return std::nullopt;
    // The product is taken in 64 bits before halving, so n (n + 1) cannot overflow. A group of 5
    // scores 15.
    const int64_t n = static_cast<int64_t>(group.Cells.size());
    group.Points = static_cast<int32_t>(n * (n + 1) / 2);
    return group;
}

}  // namespace quandrelo
