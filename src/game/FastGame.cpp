// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FastGame.h"

#include "game/GameResult.h"

namespace quandrelo {

FastGame::FastGame(const SolverPosition& position)
    : board_(position.Board),
      score_(position.Score),
      oneBombs_(position.OneBombs),
      sizeOption_(position.SizeOption),
      blockTypes_(position.BlockTypes) {
    // The value is read from a complete game with score 0 and one one-bomb left, and kept for the
    // life of the object.
    oneBombValue_ = ComputeResult(true, 0, sizeOption_, blockTypes_, static_cast<int16_t>(board_.Width()),
                                  static_cast<int16_t>(board_.Height()), 0, 1)
                        .OneBombValue;
}

void FastGame::Play(int x, int y) {
    // One removed block means a one-bomb took a lone block, which scores nothing. A group of n
    // scores 1 + 2 + … + n, so 4 blocks give 10, the same as Game's per-block streak.
    const int removed = board_.RemoveGroup(x, y);
    if (removed == 1)
        --oneBombs_;
    else
        score_ += removed * (removed + 1) / 2;
}

int32_t FastGame::FinalTotal() const {
    return ComputeResult(board_.Empty(), static_cast<int16_t>(board_.Blocks()), sizeOption_, blockTypes_,
                         static_cast<int16_t>(board_.Width()), static_cast<int16_t>(board_.Height()), score_, oneBombs_)
        .Total;
}

}  // namespace quandrelo
