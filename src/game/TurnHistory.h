// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/BoardGrid.h"

namespace quandrelo {

// A turn as undo takes it back: the board before it, and what it added to the
// score and to the counters. Only turns that changed the board are kept.
struct TakenTurn {
    bool operator==(const TakenTurn&) const = default;

    int Column = 0;
    int Row = 0;
    BoardGrid BoardBefore;
    int16_t StreakBefore = 0;
    int16_t OneBombsBefore = 0;
    int16_t LongestStreakBefore = 0;
    int32_t Points = 0;          // added to the score
    int32_t BlocksCleared = 0;   // added to the blocks-cleared counter
    size_t RecordIndex = 0;      // its place among the game record's turns
};

// The turns of the game in play that can be undone, and the undone ones that
// can be played again. A new turn forgets what could be played again.
class TurnHistory {
public:
    void Clear() {
        done_.clear();
        undone_.clear();
    }
    // A turn played by the player: nothing undone can be played again.
    void Played(TakenTurn turn) {
        done_.push_back(std::move(turn));
        undone_.clear();
    }
    // A turn played again by redo: the ones undone after it stay.
    void Replayed(TakenTurn turn) { done_.push_back(std::move(turn)); }

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    bool operator==(const TurnHistory&) const = default;

    // Takes the last turn off the list; its cell can then be played again.
    TakenTurn TakeBack() {
        TakenTurn turn = std::move(done_.back());
        done_.pop_back();
        undone_.push_back({turn.Column, turn.Row});
        return turn;
    }
    // The cell of the turn undone last, taken off its list.
    std::pair<int, int> NextRedo() {
        const auto cell = undone_.back();
        undone_.pop_back();
        return cell;
    }

private:
    std::vector<TakenTurn> done_;
    std::vector<std::pair<int, int>> undone_;
};

}  // namespace quandrelo
