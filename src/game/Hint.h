// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "game/GameState.h"
#include "game/Ports.h"
#include "game/SettledBoard.h"

namespace quandrelo {

// The search's time for a hint: the player waits for it.
inline constexpr double kHintSeconds = 0.5;

// The cell the best line found from the game's position clicks first, or
// nothing when no move is left (the game is over).
std::optional<BoardCell> SuggestMove(const GameState& state, Clock& clock, double seconds = kHintSeconds);

}  // namespace quandrelo
