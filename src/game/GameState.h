// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "game/BoardGrid.h"
#include "game/GameRecord.h"
#include "game/TurnHistory.h"

namespace quandrelo {

// The state of play, program-wide and one of a kind (the game's own record of
// its turns, GameRecord, is one of its fields), grouped by how long they live.
// Every number starts at 0 and every flag false; LoadSettings and NewGame give
// them their real values.
struct GameState {
    // What the player chose: kept from game to game and between runs.
    int16_t SizeOption = 0;   // 1..5, see SizeTable
    uint8_t BlockTypes = 0;   // 3..7 block types in play

    // The game being played: set up afresh by NewGame.
    BoardGrid Board;
    int16_t BoardWidth = 0;   // columns, set by ApplySizeOption only
    int16_t BoardHeight = 0;  // rows, set by ApplySizeOption only
    int32_t Score = 0;        // points so far; after the game, its final total
    int16_t OneBombs = 0;     // one-bombs left in this game
    bool GameInProgress = false;
    // The code of the board and the turns played on it so far.
    GameRecord Record;
    // The turns undo can take back and redo play again.
    TurnHistory History;
    // The player had help: an undo, a hint, or a watched game taken over. The
    // game enters no high-score table and is not sent.
    bool Assisted = false;
    // A record is playing for the player to watch: nothing scores or counts.
    bool Watching = false;

    // The click being played: set when a click lands on a block.
    struct ClickState {
        int16_t Streak = 0;              // blocks removed by the last click on a block
        bool FirstBlockOfClick = false;  // the cell being cleared is the clicked one
        bool ClickSoundPending = false;  // no one-bomb or skull this click
    } Click;

    // The run: what outlives a game.
    bool Regenerating = false;   // the board-regeneration command is running
    int16_t LastHighRank = 0;    // rank of the high score placed last, 0 = none
    int16_t LastHighSize = 0;    // its size option, 0 = none
};

// Whether undo or redo has a turn to work on: only in a game the player is
// playing, not once it has ended nor while a record plays for watching.
inline bool CanUndo(const GameState& state) {
    return state.GameInProgress && !state.Watching && state.History.CanUndo();
}
inline bool CanRedo(const GameState& state) {
    return state.GameInProgress && !state.Watching && state.History.CanRedo();
}

// The player's options and online identity, program-wide like the game state.
// Each starts as the stored-value table's default (a test holds them to it).
struct Options {
    uint8_t SoundMode = 2;  // 1 all sounds, 2 special sounds only, 3 none
    bool Animate = false;
    bool CompeteOnline = true;
    bool ShowSetupOnActivate = false;
    std::string PlayerName = "New Gamer";
    std::string PlimSetName = "default";
    std::string OnlineUserName = "Anonymous";
    std::string Email = "Anonymous";

    bool operator==(const Options&) const = default;
};

}  // namespace quandrelo
