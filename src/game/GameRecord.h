// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/BoardCode.h"
#include "game/BoardGrid.h"
#include "game/GameResult.h"
#include "game/Rules.h"

namespace quandrelo {

// What the typed commands cost, taken from the score where they were typed.
inline constexpr int32_t kRegenerationCharge = 200;  // "ggame"
inline constexpr int32_t kCountingCharge = 100;      // "block"

// One entry of a game record: a click on a cell of the board as it stood at
// that moment (a one-bomb is a click on a lone block), or a typed command's
// charge. A click on a lone block with no one-bomb left changes nothing and
// is not recorded.
struct RecordedTurn {
    enum class Kind : uint8_t { Click, CountingCharge, RegenerationCharge };

    Kind What = Kind::Click;
    uint8_t Column = 0;
    uint8_t Row = 0;

    static RecordedTurn Click(int column, int row) {
        return {Kind::Click, static_cast<uint8_t>(column), static_cast<uint8_t>(row)};
    }
    static RecordedTurn Charge(Kind kind) { return {kind, 0, 0}; }
    bool operator==(const RecordedTurn&) const = default;
};

// A game as data: the code of its board and its turns in order. Replaying it
// with the rules gives back the game's board and total on any machine.
//
// Text form: the board code, ":", then the turns with nothing between them:
// a click is two characters, its column and its row counted from 0 in the
// alphabet 0-9 A-Z a-z ("00" is column 1, row 1; "H9" column 18, row 10);
// "!" is the block counter's charge and "*" the regeneration's. Blanks and line
// breaks are ignored when reading, so a record survives being wrapped. A
// whole game on the largest board fits in about 1,200 characters.
struct GameRecord {
    BoardCode Code;
    std::vector<RecordedTurn> Turns;

    bool operator==(const GameRecord&) const = default;
};

// No record the game writes is longer: the longest game on the largest board
// is about 1,200 characters, and this leaves room for thousands of typed
// charges and the blanks of a wrapped text. Longer text is refused unread.
inline constexpr int kLongestGameRecordText = 8192;

std::string FormatGameRecord(const GameRecord& record);
// The turns alone, as they follow the ":" of the text form.
std::string FormatTurns(const std::vector<RecordedTurn>& turns);

struct GameRecordReading {
    std::optional<GameRecord> Record;
    Refusal Error;
};
GameRecordReading ParseGameRecord(std::string_view text);
// The turns of the text form, for a board code read elsewhere.
GameRecordReading ParseTurns(const BoardCode& code, std::string_view turns);

// Where a replay got to.
struct Replay {
    BoardGrid Board;
    int32_t Score = 0;          // points and charges so far, before the game's end adds up
    int16_t OneBombs = 0;
    int16_t Streak = 0;         // blocks removed by the last click on a group
    int TurnsPlayed = 0;
    BoardEnd End;               // over when the last turn ended the game
    std::optional<GameResult> Result;  // every figure, once the game is over
    Refusal Error;              // why the turn after TurnsPlayed was refused
    bool Legal() const { return !Error.Refused(); }
};

// The start of the game a code fixes: its full board, as many one-bombs as
// block types, no points.
Replay StartReplay(const BoardCode& code);
// Plays one turn on `replay`; false, with the reason in replay.Error naming
// the turn, when the turn is not a legal one: a cell off the board or empty, a
// lone block with no one-bomb left, any turn after the game has ended.
bool PlayRecordedTurn(Replay& replay, const BoardCode& code, const RecordedTurn& turn);
// Plays a whole record; stops at the first illegal turn.
Replay ReplayGameRecord(const GameRecord& record);

}  // namespace quandrelo
