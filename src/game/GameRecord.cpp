// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/GameRecord.h"

#include "game/LifetimeCounters.h"

namespace quandrelo {

namespace {

constexpr std::string_view kCellAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kCountingMark = '!';
constexpr char kRegenerationMark = '*';
constexpr char kCodeEnd = ':';

// Returns -1 for any character outside the alphabet; ParseTurns reports that as a stray character.
int CellValue(char c) {
    const size_t at = kCellAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Always returns false, so a caller can refuse and return in one statement. The turn is numbered
// TurnsPlayed + 1, the one-based number of the turn being refused, and only a click also names its
// cell.
bool Refuse(Replay& replay, const RecordedTurn& turn, RefusalReason why) {
    replay.Error = Refusal::Because(why).AtTurn(replay.TurnsPlayed + 1);
    if (turn.What == RecordedTurn::Kind::Click) replay.Error = replay.Error.AtCell(turn.Column, turn.Row);
    return false;
}

}  // namespace

std::string FormatTurns(const std::vector<RecordedTurn>& turns) {
    std::string text;
    text.reserve(turns.size() * 2);
    for (const RecordedTurn& turn : turns) {
        switch (turn.What) {
            case RecordedTurn::Kind::Click:
                // Columns and rows are held one-based and written zero-based: column 18 becomes
                // index 17, which is 'H'.
                text += kCellAlphabet[static_cast<size_t>(turn.Column - 1) % kCellAlphabet.size()];
                text += kCellAlphabet[static_cast<size_t>(turn.Row - 1) % kCellAlphabet.size()];
                break;
            case RecordedTurn::Kind::CountingCharge: text += kCountingMark; break;
            case RecordedTurn::Kind::RegenerationCharge: text += kRegenerationMark; break;
        }
    }
    return text;
}

std::string FormatGameRecord(const GameRecord& record) {
    return FormatBoardCode(record.Code) + kCodeEnd + FormatTurns(record.Turns);
}

GameRecordReading ParseTurns(const BoardCode& code, std::string_view text) {
    GameRecord record{code, {}};
    int pendingColumn = -1;
    // Iterates by reference so that a stray character's offset can be worked out from its address.
    // Blanks are skipped even between a click's two characters.
    for (const char& c : text) {
        if (IsBlank(c)) continue;
        // A mark counts as a charge only when no column is waiting for its row. In "0!", the '!'
        // is read as a row, and CellValue rejects it as a stray character.
        if (pendingColumn < 0 && (c == kCountingMark || c == kRegenerationMark)) {
            record.Turns.push_back(RecordedTurn::Charge(c == kCountingMark ? RecordedTurn::Kind::CountingCharge
                                                                            : RecordedTurn::Kind::RegenerationCharge));
            continue;
        }
        const int value = CellValue(c);
        // The refusal numbers the turn being read, so a stray character after three complete turns
        // is reported at turn 4.
        if (value < 0)
            return {std::nullopt,
                    Refusal::Because(RefusalReason::RecordStrayCharacter)
                        .Quoting(std::string(CharacterAt(text, static_cast<std::size_t>(&c - text.data()))))
                        .AtTurn(static_cast<int>(record.Turns.size() + 1))};
        if (pendingColumn < 0) {
            pendingColumn = value;
            continue;
        }
        // Example: "0A" gives column 1, row 11, because '0' has value 0 and 'A' has value 10.
        record.Turns.push_back(RecordedTurn::Click(pendingColumn + 1, value + 1));
        pendingColumn = -1;
    }
    // An odd number of cell characters leaves a column with no row: the record was cut off.
    if (pendingColumn >= 0)
        return {std::nullopt,
                Refusal::Because(RefusalReason::RecordCutOff).AtTurn(static_cast<int>(record.Turns.size() + 1))};
    return {std::move(record), {}};
}

GameRecordReading ParseGameRecord(std::string_view text) {
    // The length is checked before anything is scanned, so oversized text costs no parsing.
    if (text.size() > static_cast<std::size_t>(kLongestGameRecordText))
        return {std::nullopt,
                Refusal::Because(RefusalReason::RecordTooLong)
                    .OfLength(static_cast<int64_t>(text.size()), kLongestGameRecordText)};
    // The first ':' ends the board code. A later ':' among the turns is read as a stray character.
    const size_t end = text.find(kCodeEnd);
    if (end == std::string_view::npos)
        return {std::nullopt, Refusal::Because(RefusalReason::RecordWithoutTurns).WithExample("M4-7XK2-91Q2:5B5A")};
    BoardCodeReading code = ParseBoardCode(text.substr(0, end));
    if (!code.Code) return {std::nullopt, code.Error};
    return ParseTurns(*code.Code, text.substr(end + 1));
}

Replay StartReplay(const BoardCode& code) {
    Replay replay;
    replay.Board = MakeBoard(code);
    replay.OneBombs = code.BlockTypes;
    return replay;
}

bool PlayRecordedTurn(Replay& replay, const BoardCode& code, const RecordedTurn& turn) {
    // This is checked before the turn's kind, so a charge after the end is refused just like a
    // click.
    if (replay.End.Over) return Refuse(replay, turn, RefusalReason::TurnAfterTheEnd);
    switch (turn.What) {
        case RecordedTurn::Kind::CountingCharge:
            // The charge is taken with SaturatingAdd, so a record with a great many charges stops
            // at the lowest score instead of wrapping round.
            replay.Score = SaturatingAdd(replay.Score, -kCountingCharge);
            break;
        case RecordedTurn::Kind::RegenerationCharge:
            replay.Score = SaturatingAdd(replay.Score, -kRegenerationCharge);
            break;
        case RecordedTurn::Kind::Click: {
            // The checks run in this order so that an off-board cell is never read from the board.
            // A lone block is legal only while a one-bomb is left.
            if (!replay.Board.Contains(turn.Column, turn.Row)) return Refuse(replay, turn, RefusalReason::TurnOffTheBoard);
            if (replay.Board.At(turn.Column, turn.Row) == 0) return Refuse(replay, turn, RefusalReason::TurnOnEmptyCell);
            if (IsIsolated(replay.Board, turn.Column, turn.Row) && replay.OneBombs <= 0)
                return Refuse(replay, turn, RefusalReason::TurnOnLoneBlock);
            const ClickOutcome outcome = ApplyClick(replay.Board, turn.Column, turn.Row, replay.OneBombs);
            // A click on a group records how many blocks it removed; any other click resets the
            // streak to 0.
            replay.Streak = static_cast<int16_t>(outcome.Kind == ClickKind::Group ? outcome.Blocks : 0);
            replay.Score = SaturatingAdd(replay.Score, outcome.Points);
            // The board is settled before the end check, because whether moves remain depends on
            // the settled board.
            Settle(replay.Board);
            replay.End = CheckBoardEnd(replay.Board, replay.OneBombs);
            // The result is computed only on the turn that ends the game, from the score and
            // one-bombs left at that point.
            if (replay.End.Over)
                replay.Result = ComputeResult(replay.End.Complete, replay.End.Remaining, code.SizeOption,
                                              code.BlockTypes, static_cast<int16_t>(replay.Board.Width()),
                                              static_cast<int16_t>(replay.Board.Height()), replay.Score,
                                              replay.OneBombs);
            break;
        }
    }
    // Only a played turn is counted, so after a refusal TurnsPlayed still gives the number of
    // legal turns.
    ++replay.TurnsPlayed;
    return true;
}

Replay ReplayGameRecord(const GameRecord& record) {
    Replay replay = StartReplay(record.Code);
    // An unplayable code is refused before any turn is played, with no turn number attached.
    if (!IsPlayable(record.Code)) {
        replay.Error = Refusal::Because(RefusalReason::UnplayableCode);
        return replay;
    }
    // The loop stops at the first refusal, leaving the replay as it stood after the last legal
    // turn.
    for (const RecordedTurn& turn : record.Turns)
        if (!PlayRecordedTurn(replay, record.Code, turn)) break;
    return replay;
}

}  // namespace quandrelo
