// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/Game.h"
#include "game/GameRecord.h"

namespace quandrelo {

// The waits between the turns of a watched game. While one lasts, the window
// system handles events, so a click, a key or any menu command can run
// nested inside it.
class TurnWaiter {
public:
    virtual ~TurnWaiter() = default;
    virtual void WaitWhileHandlingEvents(int milliseconds) = 0;
    // Ends the wait under way, if any, at once.
    virtual void StopWaiting() = 0;
};

// Plays a game record on its board, turn by turn with the game's own
// animation and sounds, slowly enough to follow. A watched game scores
// nothing and counts nothing. Stopping it leaves the board as it stands for
// the player, who then plays on in an assisted game.
class GameWatcher {
public:
    static constexpr int kPauseBeforeTurnMs = 700;

    GameWatcher(Game& game, TurnWaiter& waiter) : game_(game), waiter_(waiter) {}

    // Returns when the record has played to its end, was stopped, or another
    // game was started meanwhile. Refuses a record with an illegal turn (the
    // reason is returned) and one whose board the screen cannot show (the
    // player has been told; the reason is empty).
    struct Outcome {
        bool Played = false;
        Refusal Why;
    };
    Outcome Watch(const GameRecord& record);

    // The player wants the board: the record stops after the turn under way.
    // True when a watch was under way, so the event that stopped it does
    // nothing more.
    bool Stop();
    bool Watching() const { return watching_; }

private:
    bool StillWatching(const GameRecord& record, size_t turnsPlayed) const;

    Game& game_;
    TurnWaiter& waiter_;
    bool watching_ = false;
    bool stopRequested_ = false;
};

}  // namespace quandrelo
