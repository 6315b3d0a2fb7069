// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/BoardGrid.h"
#include "game/Refusal.h"

namespace quandrelo {

class RandomSource;

// What fixes a board: its size, its number of block types and its content.
// A board dealt at random carries a number; the board of the day carries the
// day, so that everyone who plays it that day plays the same board.
//
// Written forms, for reading aloud, typing and pasting:
//   M4-7XK2-91Q2    size letter (S, M, L, H, G for the size options 1 to 5),
//                   block types, then seven characters of the number (base 32,
//                   most significant first) and one check character, in the
//                   alphabet 0-9 A-Z without I, L, O and U;
//   M4-2026-12-14   size letter, block types, then the day (UTC).
// Reading is lenient where no board can be mistaken for another: any case,
// spaces and dashes anywhere in the number, O read as 0 and I or L as 1. The
// check character (Luhn mod 32 over size, types and number) catches every
// single mistyped character and nearly every swap of two neighbours.
struct BoardCode {
    static constexpr uint64_t kNumbers = uint64_t{1} << 35;

    int16_t SizeOption = 2;
    uint8_t BlockTypes = 4;
    uint64_t Number = 0;          // below kNumbers; unused for the board of a day
    std::optional<int32_t> Day;   // days since 1970-01-01, for the board of that day

    bool operator==(const BoardCode&) const = default;
};

std::string FormatBoardCode(const BoardCode& code);

// A code read from text, or why it could not be read.
struct BoardCodeReading {
    std::optional<BoardCode> Code;
    Refusal Error;
};
BoardCodeReading ParseBoardCode(std::string_view text);

// The board a code fixes, cell for cell. The content comes from SplitMix64
// seeded with Mix(part ^ SizeOption << 40 ^ BlockTypes << 48 ^ kind), where
// part is the number (kind 0x5155414E44524E44) or the day as an unsigned
// 32-bit value (kind 0x5155414E44444159); cells are filled column by column
// from column 1, each column from the top row down, each cell taking block
// type 1 + Below(BlockTypes).
BoardGrid MakeBoard(const BoardCode& code);

// A fresh code for a board dealt at random, its number drawn from `random`.
BoardCode RandomBoardCode(int16_t sizeOption, uint8_t blockTypes, RandomSource& random);
// The code of the board of `day` (days since 1970-01-01, UTC).
BoardCode DailyBoardCode(int16_t sizeOption, uint8_t blockTypes, int32_t day);

// True when the code names a size 1 to 5 and 3 to 7 block types.
bool IsPlayable(const BoardCode& code);

// The whole character that starts at `at`: its UTF-8 bytes when they form
// one, else the byte alone. A refusal quotes it whole, never half a character.
std::string_view CharacterAt(std::string_view text, std::size_t at);

}  // namespace quandrelo
