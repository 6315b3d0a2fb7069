// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SizeTable.h"

#include <array>

namespace quandrelo {

namespace {

// The fields are Option, Name, Width, Height, MinScreenWidth and SizeBonus. Rows are found by
// option - 1, so option 3 reads kSizes[2], Large at 24 x 16, and the order must match the options.
constexpr std::array<BoardSize, 5> kSizes{{
    {1, "Small", 12, 8, 0, 500},
    {2, "Medium", 18, 12, 0, 1000},
    {3, "Large", 24, 16, 799, 2000},
    {4, "Huge", 33, 22, 1023, 4000},
    {5, "GIGANTIC!", kLargestBoardWidth, kLargestBoardHeight, 1279, 8000},
}};

}  // namespace

std::optional<BoardSize> LookUpSize(int option) {
    if (option < 1 || option > static_cast<int>(kSizes.size())) return std::nullopt;
    return kSizes[static_cast<size_t>(option - 1)];
}

}  // namespace quandrelo
