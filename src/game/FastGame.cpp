#include "game/FastGame.h"

#include "game/GameResult.h"

namespace quandrelo {

namespace {

GameResult ResultOf(const SettledBoard& board, int16_t sizeOption, int blockTypes, int32_t score, int16_t oneBombs) {
    const bool complete = board.Empty();
    return ComputeResult(complete, static_cast<int16_t>(board.Blocks()), sizeOption, blockTypes,
                         static_cast<int16_t>(board.Width()), static_cast<int16_t>(board.Height()), score, oneBombs);
}

}  // namespace

FastGame::FastGame(const SolverPosition& position)
    : board_(position.Board),
      score_(position.Score),
      oneBombs_(position.OneBombs),
      sizeOption_(position.SizeOption),
      blockTypes_(position.BlockTypes) {
    const GameResult complete =
        ComputeResult(true, 0, sizeOption_, blockTypes_, static_cast<int16_t>(board_.Width()),
                      static_cast<int16_t>(board_.Height()), 0, 1);
    completeBonus_ = complete.CompleteBonus;
    oneBombValue_ = complete.OneBombValue;
}

void FastGame::Play(int x, int y) {
    const int removed = board_.RemoveGroup(x, y);
    if (removed == 1)
        --oneBombs_;
    else
        score_ += removed * (removed + 1) / 2;
}

int32_t FastGame::FinalTotal() const {
    return ResultOf(board_, sizeOption_, blockTypes_, score_, oneBombs_).Total;
}

}  // namespace quandrelo
