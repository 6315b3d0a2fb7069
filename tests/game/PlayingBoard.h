// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Rules.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {

// Puts a game in progress on the given board (rows of text, top row first)
// and forgets what setting it up recorded, so a test sees only its own turn.
inline void PlayOn(GameFixture& fixture, const std::vector<std::string>& rows, int16_t oneBombs) {
    fixture.SetBoard(rows);
    fixture.state.GameInProgress = true;
    fixture.state.OneBombs = oneBombs;
    fixture.fake.events.clear();
}

// A board of `width` x `height` cells, empty but for its bottom row.
inline std::vector<std::string> BoardWithBottomRow(int width, int height, const std::string& bottomRow) {
    std::vector<std::string> rows(static_cast<size_t>(height - 1), std::string(static_cast<size_t>(width), '.'));
    rows.push_back(bottomRow + std::string(static_cast<size_t>(width) - bottomRow.size(), '.'));
    return rows;
}

// A cell worth clicking on `board`: the first block of a group, else the
// first lone block while one-bombs are left; nothing when the game is stuck.
inline std::optional<std::pair<int, int>> SomeMove(const BoardGrid& board, int16_t oneBombs) {
    std::optional<std::pair<int, int>> lone;
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) {
            if (board.At(column, row) == 0) continue;
            if (!IsIsolated(board, column, row)) return std::make_pair(column, row);
            if (!lone && oneBombs > 0) lone = std::make_pair(column, row);
        }
    return lone;
}

// Plays the game in progress to its end, one move at a time.
inline void PlayToTheEnd(GameFixture& fixture) {
    while (fixture.state.GameInProgress) {
        const auto move = SomeMove(fixture.state.Board, fixture.state.OneBombs);
        if (!move) break;
        fixture.game.ClickCell(move->first, move->second);
    }
}

}  // namespace quandrelo::testing
