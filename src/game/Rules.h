// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "game/BoardGrid.h"

namespace quandrelo {

// The rules of a turn on a bare board: no pictures, sounds, pauses or
// counters. Replaying a game record uses these, and through it the server's
// check and the analyser; Game plays the same rules with its own turn, step
// by step for the player to see, and the tests hold the two to the same
// boards and scores. The search plays them on its own SettledBoard.

enum class ClickKind : uint8_t {
    Nothing,  // an empty cell or one off the board: not a turn
    Group,    // a block with a neighbour of its type: its whole group goes
    OneBomb,  // an isolated block, blown away by a one-bomb
    Skull,    // an isolated block with no one-bomb left: nothing changes
};

struct ClickOutcome {
    ClickKind Kind = ClickKind::Nothing;
    int Blocks = 0;       // blocks removed
    int32_t Points = 0;   // n (n + 1) / 2 for a group of n; nothing for a one-bomb
};

// Removes what a click on (column, row) removes and spends a one-bomb where
// it takes one. The board is left unsettled.
ClickOutcome ApplyClick(BoardGrid& board, int column, int row, int16_t& oneBombs);

// Lets every block fall and closes every empty column: the board that passes
// of gravity and column shifting end with.
void Settle(BoardGrid& board);

struct BoardEnd {
    bool Over = false;
    bool Complete = false;     // the board is empty
    int16_t Remaining = 0;     // blocks left when the game is over incomplete
};

// Whether the game on a settled board is over: it is empty, or no block has a
// neighbour of its type and no one-bomb is left.
BoardEnd CheckBoardEnd(const BoardGrid& board, int16_t oneBombs);

// Whether the block at (column, row) has no neighbour of its own type.
bool IsIsolated(const BoardGrid& board, int column, int row);

}  // namespace quandrelo
