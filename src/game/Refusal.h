// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace quandrelo {

// Why a board code, a game record or one of its turns was refused, as a
// value: the windows word it in the player's language, the command-line
// analyser in English. Each reason names the fields it fills.
enum class RefusalReason : uint8_t {
    None,
    // Board codes.
    CodeEmpty,             // Example
    CodeSizeLetter,
    CodeBlockTypes,
    CodeNoSuchDay,         // Quoted: the day as typed
    CodeStrayCharacter,    // Quoted: the character, whole
    CodeLength,            // Example
    CodeTypo,
    // Game records, read as text.
    RecordTooLong,         // Length, Limit
    RecordWithoutTurns,    // Example: a whole record
    RecordStrayCharacter,  // Turn, Quoted: the character, whole
    RecordCutOff,          // Turn
    // Game records, replayed. Turn names the turn, with its Column and Row
    // when it is a click (Click true).
    UnplayableCode,
    TurnAfterTheEnd,
    TurnOffTheBoard,
    TurnOnEmptyCell,
    TurnOnLoneBlock,
};

struct Refusal {
    RefusalReason Reason = RefusalReason::None;
    std::string Quoted;
    std::string Example;
    int64_t Length = 0;
    int64_t Limit = 0;
    int Turn = 0;
    bool Click = false;
    int Column = 0;
    int Row = 0;

    static Refusal Because(RefusalReason why) {
        Refusal refusal;
        refusal.Reason = why;
        return refusal;
    }
    Refusal Quoting(std::string text) const {
        Refusal refusal = *this;
        refusal.Quoted = std::move(text);
        return refusal;
    }
    Refusal WithExample(std::string example) const {
        Refusal refusal = *this;
        refusal.Example = std::move(example);
        return refusal;
    }
    Refusal OfLength(int64_t length, int64_t limit) const {
        Refusal refusal = *this;
        refusal.Length = length;
        refusal.Limit = limit;
        return refusal;
    }
    Refusal AtTurn(int turn) const {
        Refusal refusal = *this;
        refusal.Turn = turn;
        return refusal;
    }
    Refusal AtCell(int column, int row) const {
        Refusal refusal = *this;
        refusal.Click = true;
        refusal.Column = column;
        refusal.Row = row;
        return refusal;
    }

    bool Refused() const { return Reason != RefusalReason::None; }
    bool operator==(const Refusal&) const = default;
};

}  // namespace quandrelo
