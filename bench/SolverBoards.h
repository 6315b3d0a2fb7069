// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "game/BoardCode.h"
#include "game/FastGame.h"

namespace quandrelo::bench {

// One row of the solver's measurements: a size and a number of block types.
struct BoardSet {
    const char* Name;
    int16_t SizeOption;
    int BlockTypes;
};

inline const std::vector<BoardSet>& SolverBoardSets() {
    static const std::vector<BoardSet> sets = {
        {"small/4", 1, 4}, {"medium/4", 2, 4}, {"medium/5", 2, 5}, {"large/5", 3, 5}};
    return sets;
}

// The code of board `index` of a set: its size and types, numbered index + 1,
// so a set is the same boards on every machine and in every run.
inline BoardCode SolverBoardCode(const BoardSet& set, int index) {
    return {set.SizeOption, static_cast<uint8_t>(set.BlockTypes), static_cast<uint64_t>(index) + 1, std::nullopt};
}

// A new game on that board: every one-bomb left, no points yet.
inline SolverPosition SolverStart(const BoardSet& set, int index) {
    return {MakeBoard(SolverBoardCode(set, index)), set.SizeOption, set.BlockTypes,
            static_cast<int16_t>(set.BlockTypes), 0};
}

}  // namespace quandrelo::bench
