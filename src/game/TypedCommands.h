// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "game/Game.h"
#include "game/GameState.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"

namespace quandrelo {

// What the typed commands work through. None may be null.
struct TypedCommandPorts {
    BoardView* View = nullptr;
    CommandWindows* Windows = nullptr;
    EventPump* Events = nullptr;
    Clock* Time = nullptr;
};

// The two words a player can type on the main window, not found in any menu:
// "ggame" throws boards away until one has a large area of one colour, for
// 200 points; "block" opens the block counter, for 100 points.
//
// The regeneration lets pending events run between boards, so every handler
// of the program, this one included, may run nested inside it.
class TypedCommands {
public:
    // Give up on a board with this many blocks of one of the types 1 to 4.
    static constexpr int kWantedBlocksOfOneType = 90;
    // On the small board, and on the medium and large ones with many types,
    // such a board is out of reach or nearly so: the regeneration stops after
    // this long and keeps the best board it found. A board costs well under a
    // millisecond, so even the unlucky sizes see hundreds of boards.
    static constexpr int64_t kRegenerationBudgetMs = 750;
    // Ends the loop even if the clock stood still.
    static constexpr int kMostBoardsTried = 20000;

    TypedCommands(Game& game, Options& options, LifetimeCounters& counters, TypedCommandPorts ports);

    // One character typed on the main window or its board, as its UTF-16 code.
    // A command runs on the key that completes its five letters, in any case.
    void HandleTypedKey(char16_t key);

    // The program is ending while boards are being generated: the sound mode
    // goes back to the player's at once, so that the closing save stores it,
    // and the regeneration stops as soon as the events being handled return.
    void StopRegenerating();

    // The last five characters typed, lowercased.
    const std::u16string& TypedKeys() const { return typedKeys_; }

private:
    void RegenerateBoard();
    void CountBlocks();
    void EndRegenerating();

    Game& game_;
    GameState& state_;
    Options& options_;
    LifetimeCounters& counters_;
    TypedCommandPorts ports_;
    std::u16string typedKeys_;
    uint8_t soundModeBefore_ = 0;
    bool stopRequested_ = false;
};

}  // namespace quandrelo
