#pragma once

#include <cstdint>
#include <vector>

#include "game/BoardGrid.h"
#include "game/FastGame.h"
#include "game/SizeTable.h"
#include "game/SolverRandom.h"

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

// Board `index` of a set: the same board on every machine and in every run.
inline BoardGrid SolverBoard(const BoardSet& set, int index) {
    const auto size = LookUpSize(set.SizeOption);
    SolverRandom random(0x51554E44ull ^ static_cast<uint64_t>(set.SizeOption) << 40 ^
                        static_cast<uint64_t>(set.BlockTypes) << 48 ^ static_cast<uint64_t>(index));
    BoardGrid board(size->Width, size->Height);
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row)
            board.Set(column, row, static_cast<uint8_t>(1 + random.Below(static_cast<uint32_t>(set.BlockTypes))));
    return board;
}

// A new game on that board: every one-bomb left, no points yet.
inline SolverPosition SolverStart(const BoardSet& set, int index) {
    return {SolverBoard(set, index), set.SizeOption, set.BlockTypes, static_cast<int16_t>(set.BlockTypes), 0};
}

}  // namespace quandrelo::bench
