// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/GameRecord.h"
#include "game/Rules.h"

namespace quandrelo::testing {

// A turn picked by a simple player: the cell whose click takes the largest
// group (a good game) or the smallest (the longest game the board allows),
// a lone block while one-bombs last counting as a group of one. Nothing once
// no click changes the board.
enum class Taking { Largest, Smallest };

inline std::optional<RecordedTurn> ChooseTurn(const BoardGrid& board, int16_t oneBombs, Taking taking) {
    std::optional<RecordedTurn> chosen;
    int chosenBlocks = 0;
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) {
            if (board.At(column, row) == 0) continue;
            BoardGrid scratch = board;
            int16_t bombs = oneBombs;
            const ClickOutcome outcome = ApplyClick(scratch, column, row, bombs);
            if (outcome.Kind == ClickKind::Skull || outcome.Kind == ClickKind::Nothing) continue;
            const bool better = taking == Taking::Largest ? outcome.Blocks > chosenBlocks : outcome.Blocks < chosenBlocks;
            if (!chosen || better) {
                chosen = RecordedTurn::Click(column, row);
                chosenBlocks = outcome.Blocks;
            }
        }
    return chosen;
}

// A whole game on the board of `code`, played to its end by ChooseTurn.
inline GameRecord PlayToTheEnd(const BoardCode& code, Taking taking) {
    GameRecord record{code, {}};
    Replay replay = StartReplay(code);
    while (!replay.End.Over) {
        const auto turn = ChooseTurn(replay.Board, replay.OneBombs, taking);
        if (!turn) break;
        PlayRecordedTurn(replay, code, *turn);
        record.Turns.push_back(*turn);
    }
    return record;
}

}  // namespace quandrelo::testing
