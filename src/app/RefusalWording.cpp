// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RefusalWording.h"

#include <QCoreApplication>

namespace quandrelo {

namespace {

// Every text below is marked with QT_TRANSLATE_NOOP under the "Refusal" context, so the lookup
// here must use that same context. `n` picks a plural form; the default -1 asks for none.
QString Tr(const char* text, int n = -1) { return QCoreApplication::translate("Refusal", text, nullptr, n); }

// Only converts the text to a QString and adds no quotation marks; a message that wants them, such
// as a stray character's, carries them in its own wording.
QString Quoted(const std::string& text) { return QString::fromStdString(text); }

// A refused turn names itself: a click by its cell, a typed command's charge by its number alone.
QString TurnRefusal(const Refusal& refusal, const char* click, const char* charge) {
    // A typed command's charge has no cell, so only the turn number fills %1.
    if (!refusal.Click) return Tr(charge).arg(refusal.Turn);
    // The arguments fill %1, %2 and %3 in order. Turn 5 at column 3, row 9 reads "Turn 5 (column
    // 3, row 9): the cell is empty."
    return Tr(click).arg(refusal.Turn).arg(refusal.Column).arg(refusal.Row);
}

}  // namespace

// Each case translates its marked text and then fills the placeholders from the refusal's own
// fields, one arg call for each placeholder in order.
QString RefusalWording(const Refusal& refusal) {
    switch (refusal.Reason) {
        // Nothing was refused, so the result is an empty QString.
        case RefusalReason::None: return {};
        case RefusalReason::CodeEmpty:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "Type or paste a board code, such as %1.")).arg(Quoted(refusal.Example));
        case RefusalReason::CodeSizeLetter:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "A board code starts with the letter of its size: S, M, L, H or G."));
        case RefusalReason::CodeBlockTypes:
            return Tr(QT_TRANSLATE_NOOP("Refusal",
                                        "The second character of a board code is the number of block types, 3 to 7."));
        case RefusalReason::CodeNoSuchDay:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "There is no board for the day %1.")).arg(Quoted(refusal.Quoted));
        case RefusalReason::CodeStrayCharacter:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "\"%1\" does not belong in a board code.")).arg(Quoted(refusal.Quoted));
        case RefusalReason::CodeLength:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "A board code has eight letters or digits after its size and block "
                                                   "types, such as %1."))
                .arg(Quoted(refusal.Example));
        case RefusalReason::CodeTypo:
            return Tr(QT_TRANSLATE_NOOP("Refusal",
                                        "That board code has a typo somewhere: please check it character by character."));
        // %n takes the plural form and the number from Length, and %1 takes Limit. A Length of
        // 5000 with a Limit of 4096 gives "That text is 5000 characters long; no game record is
        // longer than 4096."
        case RefusalReason::RecordTooLong:
            return Tr(QT_TRANSLATE_N_NOOP("Refusal",
                                          "That text is %n characters long; no game record is longer than %1."),
                      static_cast<int>(refusal.Length))
                .arg(refusal.Limit);
        case RefusalReason::RecordWithoutTurns:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "A game record is a board code, a colon and the turns, such as %1."))
                .arg(Quoted(refusal.Example));
        case RefusalReason::RecordStrayCharacter:
            // The first arg fills %1 with the turn and the second fills %2 with the stray text.
            return Tr(QT_TRANSLATE_NOOP("Refusal", "Turn %1: \"%2\" does not belong in a game record."))
                .arg(refusal.Turn)
                .arg(Quoted(refusal.Quoted));
        case RefusalReason::RecordCutOff:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "Turn %1 is cut off: the record ends half-way through it."))
                .arg(refusal.Turn);
        case RefusalReason::UnplayableCode:
            return Tr(QT_TRANSLATE_NOOP("Refusal", "The board code names no board that can be played."));
        case RefusalReason::TurnAfterTheEnd:
            // This case and the next three pass both wordings, and TurnRefusal picks one by
            // whether the turn was a click.
            return TurnRefusal(refusal,
                               QT_TRANSLATE_NOOP("Refusal", "Turn %1 (column %2, row %3): the game had already ended."),
                               QT_TRANSLATE_NOOP("Refusal", "Turn %1: the game had already ended."));
        case RefusalReason::TurnOffTheBoard:
            return TurnRefusal(refusal,
                               QT_TRANSLATE_NOOP("Refusal", "Turn %1 (column %2, row %3): the cell is off the board."),
                               QT_TRANSLATE_NOOP("Refusal", "Turn %1: the cell is off the board."));
        case RefusalReason::TurnOnEmptyCell:
            return TurnRefusal(refusal, QT_TRANSLATE_NOOP("Refusal", "Turn %1 (column %2, row %3): the cell is empty."),
                               QT_TRANSLATE_NOOP("Refusal", "Turn %1: the cell is empty."));
        case RefusalReason::TurnOnLoneBlock:
            return TurnRefusal(
                refusal, QT_TRANSLATE_NOOP("Refusal", "Turn %1 (column %2, row %3): a lone block with no one-bomb left."),
                QT_TRANSLATE_NOOP("Refusal", "Turn %1: a lone block with no one-bomb left."));
    }
    // Reached only for a Reason outside the enumerators listed above; such a refusal gets the same
    // empty wording as None.
    return {};
}

}  // namespace quandrelo
