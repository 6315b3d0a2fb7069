// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameWatcher.h"

namespace quandrelo {

GameWatcher::Outcome GameWatcher::Watch(const GameRecord& record) {
    // Asked for again from a menu while a record plays: one at a time.
    if (watching_) return {false, {}};
    const Replay check = ReplayGameRecord(record);
    if (!check.Legal()) return {false, check.Error};
    if (!game_.NewGame(GameStart{record.Code, true})) return {false, {}};

    watching_ = true;
    stopRequested_ = false;
    size_t played = 0;
    for (const RecordedTurn& turn : record.Turns) {
        waiter_.WaitWhileHandlingEvents(kPauseBeforeTurnMs);
        if (stopRequested_ || !StillWatching(record, played)) break;
        if (turn.What == RecordedTurn::Kind::Click)
            game_.ClickCell(turn.Column, turn.Row);
        else
            game_.Charge(turn.What);
        ++played;
    }
    watching_ = false;
    // Stopped, or a record of a game that had not ended: the board is the
    // player's now. A game started meanwhile is left alone.
    if (StillWatching(record, played)) game_.TakeOver();
    return {true, {}};
}

bool GameWatcher::Stop() {
    if (!watching_) return false;
    stopRequested_ = true;
    waiter_.StopWaiting();
    return true;
}

bool GameWatcher::StillWatching(const GameRecord& record, size_t turnsPlayed) const {
    const GameState& state = game_.State();
    return state.Watching && state.GameInProgress && state.Record.Code == record.Code &&
           state.Record.Turns.size() == turnsPlayed;
}

}  // namespace quandrelo
