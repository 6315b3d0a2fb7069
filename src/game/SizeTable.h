// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

namespace quandrelo {

struct BoardSize {
    int16_t Option;          // 1..5
    const char* Name;        // as the high-score table names it
    int16_t Width;           // columns
    int16_t Height;          // rows
    int MinScreenWidth;      // strictly more pixels than this are needed; 0 = any screen
    int32_t SizeBonus;       // complete bonus before the block-type multiplier
};

// The largest board, size option 5: it bounds the length of any game.
inline constexpr int16_t kLargestBoardWidth = 42;
inline constexpr int16_t kLargestBoardHeight = 28;
inline constexpr int kLargestBoardCells = kLargestBoardWidth * kLargestBoardHeight;

// The five board sizes; nullopt for an option outside 1..5.
std::optional<BoardSize> LookUpSize(int option);

}  // namespace quandrelo
