// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "display/BoardGeometry.h"

namespace quandrelo {
namespace {

// A release lands on a cell only inside the cells: the board surface is a
// pixel wider and higher than them, and that strip belongs to no cell.
TEST(CellAtTest, pixelsOfTheBoardSurfaceMapToTheirCells) {
    using Cell = std::optional<std::pair<int, int>>;
    struct {
        const char* what;
        double x;
        double y;
        Cell cell;
    } const cases[] = {
        {"top-left pixel", 0.0, 0.0, Cell{{1, 1}}},
        {"centre of a cell", 45.0, 15.0, Cell{{2, 1}}},
        {"last pixels of the corner cell", 89.9, 59.9, Cell{{3, 2}}},
        {"strip right of the cells", 90.0, 15.0, std::nullopt},
        {"strip below the cells", 15.0, 60.5, std::nullopt},
        {"negative x", -0.5, 15.0, std::nullopt},
        {"negative y", 15.0, -0.5, std::nullopt},
        {"far outside", 500.0, 500.0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CellAt(c.x, c.y, 3, 2), c.cell);
    }
}

}  // namespace
}  // namespace quandrelo
