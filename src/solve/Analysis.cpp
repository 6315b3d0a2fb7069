// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/Analysis.h"

#include <stdexcept>

#include "solve/RefusalText.h"

namespace quandrelo::solve {

// A code alone gives its starting board with no turns. A record is read and then replayed, and the
// first refusal either step meets becomes the text.
std::variant<AnalysedPosition, std::string> FindPosition(const SolveRequest& request) {
    if (!request.Record) {
        const BoardCodeReading reading = ParseBoardCode(request.Code);
        if (!reading.Code) return RefusalText(reading.Error);
        // This refusal is a fixed sentence rather than one built by RefusalText.
        if (!IsPlayable(*reading.Code)) return "the board code names no board that can be played";
        return AnalysedPosition{{*reading.Code, {}}, StartReplay(*reading.Code)};
    }
    GameRecordReading reading = ParseGameRecord(*request.Record);
    if (!reading.Record) return RefusalText(reading.Error);
    Replay replay = ReplayGameRecord(*reading.Record);
    if (!replay.Legal()) return RefusalText(replay.Error);
    return AnalysedPosition{std::move(*reading.Record), std::move(replay)};
}

SolverPosition ToSolverPosition(const AnalysedPosition& analysed) {
    const BoardCode& code = analysed.Record.Code;
    return {analysed.Position.Board, code.SizeOption, code.BlockTypes, analysed.Position.OneBombs,
            analysed.Position.Score};
}

PlayedLine PlayLine(const AnalysedPosition& analysed, const SolverLine& line) {
    PlayedLine played;
    played.Record = analysed.Record;
    // This is a copy, so each move advances it while the analysed position stays untouched.
    Replay replay = analysed.Position;
    for (const BoardCell cell : line.Moves) {
        const RecordedTurn turn = RecordedTurn::Click(cell.Column, cell.Row);
        // The cell's type is read before the turn is played, because the click empties the cell.
        PlayedMove move{cell, replay.Board.AtOrEmpty(cell.Column, cell.Row)};
        const int32_t scoreBefore = replay.Score;
        const int16_t oneBombsBefore = replay.OneBombs;
        if (!PlayRecordedTurn(replay, analysed.Record.Code, turn))
            throw std::logic_error("the rules refuse the line found: " + RefusalText(replay.Error));
        // A click spent a one-bomb exactly when the count dropped, and it then removed one block;
        // otherwise the block count is the replay's Streak after the turn.
        move.OneBomb = replay.OneBombs < oneBombsBefore;
        move.Blocks = move.OneBomb ? 1 : replay.Streak;
        move.Points = replay.Score - scoreBefore;
        played.Moves.push_back(move);
        played.Record.Turns.push_back(turn);
    }
    // Both checks compare the rules with the search: a line the solver totals 5000 but the rules
    // end at 4980 throws.
    if (!replay.Result) throw std::logic_error("the game goes on after the line found");
    if (replay.Result->Total != line.Total)
        throw std::logic_error("the line found ends with " + std::to_string(replay.Result->Total) + ", not " +
                               std::to_string(line.Total));
    played.Result = *replay.Result;
    return played;
}

}  // namespace quandrelo::solve
