// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/RefusalText.h"

namespace quandrelo::solve {

namespace {

// Numbers the turn and adds its cell only for a click, as in "Turn 4 (column 3, row 7)"; other
// turns read just "Turn 4".
std::string TurnName(const Refusal& refusal) {
    std::string name = "Turn " + std::to_string(refusal.Turn);
    if (refusal.Click)
        name += " (column " + std::to_string(refusal.Column) + ", row " + std::to_string(refusal.Row) + ")";
    return name;
}

}  // namespace

// Each reason gets one English sentence. The refusal's Example, Quoted, Turn, Length and Limit
// fields are read only by the reasons whose messages use them.
std::string RefusalText(const Refusal& refusal) {
    switch (refusal.Reason) {
        // Empty text is how callers tell that nothing was refused.
        case RefusalReason::None: return {};
        case RefusalReason::CodeEmpty: return "Type or paste a board code, such as " + refusal.Example + ".";
        case RefusalReason::CodeSizeLetter: return "A board code starts with the letter of its size: S, M, L, H or G.";
        case RefusalReason::CodeBlockTypes:
            return "The second character of a board code is the number of block types, 3 to 7.";
        case RefusalReason::CodeNoSuchDay: return "There is no board for the day " + refusal.Quoted + ".";
        // The offending text is placed inside double quotes as it is, without escaping.
        case RefusalReason::CodeStrayCharacter: return "\"" + refusal.Quoted + "\" does not belong in a board code.";
        case RefusalReason::CodeLength:
            return "A board code has eight letters or digits after its size and block types, such as " +
                   refusal.Example + ".";
        case RefusalReason::CodeTypo:
            return "That board code has a typo somewhere: please check it character by character.";
        case RefusalReason::RecordTooLong:
            // Both numbers come from the refusal, as in "That text is 900 characters long; no game
            // record is longer than 800."
            return "That text is " + std::to_string(refusal.Length) + " characters long; no game record is longer than " +
                   std::to_string(refusal.Limit) + ".";
        case RefusalReason::RecordWithoutTurns:
            return "A game record is a board code, a colon and the turns, such as " + refusal.Example + ".";
        case RefusalReason::RecordStrayCharacter:
            return "Turn " + std::to_string(refusal.Turn) + ": \"" + refusal.Quoted + "\" does not belong in a game record.";
        case RefusalReason::RecordCutOff:
            return "Turn " + std::to_string(refusal.Turn) + " is cut off: the record ends half-way through it.";
        case RefusalReason::UnplayableCode: return "The board code names no board that can be played.";
        // The four turn reasons share the TurnName prefix, so a click is reported with its column
        // and row.
        case RefusalReason::TurnAfterTheEnd: return TurnName(refusal) + ": the game had already ended.";
        case RefusalReason::TurnOffTheBoard: return TurnName(refusal) + ": the cell is off the board.";
        case RefusalReason::TurnOnEmptyCell: return TurnName(refusal) + ": the cell is empty.";
        case RefusalReason::TurnOnLoneBlock: return TurnName(refusal) + ": a lone block with no one-bomb left.";
    }
    // Reached only when Reason holds a value that none of the cases names; that also gives empty
    // text.
    return {};
}

}  // namespace quandrelo::solve
