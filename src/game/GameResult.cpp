// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameResult.h"

#include "game/SizeTable.h"

#include <algorithm>
#include <limits>

namespace quandrelo {

namespace {

int32_t TypeMultiplier(int blockTypes) {
    switch (blockTypes) {
        case 3: return 1;
        case 4: return 3;
        case 5: return 6;
        case 6: return 8;
        case 7: return 15;
        default: return 0;
    }
}

}  // namespace

GameResult ComputeResult(bool complete, int16_t remaining, int16_t sizeOption, int blockTypes, int16_t boardWidth,
                         int16_t boardHeight, int32_t score, int16_t oneBombs) {
    const auto size = LookUpSize(sizeOption);
    GameResult result;
    result.Complete = complete;
    result.Remaining = remaining;
    result.CompleteBonus = (size ? size->SizeBonus : 0) * TypeMultiplier(blockTypes);
    result.BonusPoints = complete ? result.CompleteBonus : 0;
    result.OneBombValue = (blockTypes - 2) * 500 * sizeOption;
    result.OneBombs = oneBombs;
    result.OneBombPoints = oneBombs * result.OneBombValue;
    result.BlocksCleared = boardWidth * boardHeight - remaining;
    result.ClearedPoints = score;
    result.RemainingPoints = remaining * -20;
    // The score saturates at the counter's ends, so the total must too: a
    // record with millions of charges ends at the lowest score, not wrapped
    // round to the highest.
    const int64_t total = int64_t{result.OneBombPoints} + result.ClearedPoints + result.BonusPoints + result.RemainingPoints;
    result.Total = static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    return result;
}

}  // namespace quandrelo
