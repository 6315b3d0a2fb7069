// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/SolveReport.h"

#include <cstdio>

#include "game/SizeTable.h"

namespace quandrelo::solve {

namespace {

// 12345 as "12,345", -280 as "-280".
std::string Grouped(int64_t number) {
    // Groups the digits of the absolute value and adds the sign back last.
    std::string digits = std::to_string(number < 0 ? -number : number);
    // Commas go in from the right, so earlier indices stay valid: "1234567" becomes "1234,567",
    // then "1,234,567".
    for (auto at = static_cast<ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return number < 0 ? "-" + digits : digits;
}

std::string Fixed(double value, int decimals) {
    char text[64];
    // %.*f takes the number of decimals as an argument, so Fixed(1.234, 2) gives "1.23".
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string Plural(int64_t count, const std::string& one, const std::string& many) {
    // The singular is used only for exactly 1, so 0 reads "0 moves"; the count is grouped, as in
    // "1,200 points".
    return Grouped(count) + " " + (count == 1 ? one : many);
}

// The codes and records we print are written from fixed alphabets; escaping
// keeps the object valid should that ever change.
std::string JsonString(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string BoardRow(const BoardGrid& board, int row, char empty) {
    std::string text;
    // Columns and rows run from 1. An empty cell (0) prints as `empty`, and any other cell as its
    // type's digit.
    for (int column = 1; column <= board.Width(); ++column) {
        const uint8_t cell = board.At(column, row);
        text += cell == 0 ? empty : static_cast<char>('0' + cell);
    }
    return text;
}

std::string BoardForPeople(const BoardGrid& board) {
    // Four spaces match the "%3d " row label, so the column numbers stand over their cells.
    const std::string margin(4, ' ');
    std::string tens = margin;
    std::string units = margin;
    for (int column = 1; column <= board.Width(); ++column) {
        // Column 12 puts "1" on the tens line and "2" on the units line; the tens line is printed
        // only for boards 10 or more columns wide.
        tens += column >= 10 ? static_cast<char>('0' + column / 10) : ' ';
        units += static_cast<char>('0' + column % 10);
    }
    std::string text = board.Width() >= 10 ? tens + "\n" : "";
    text += units + "\n";
    for (int row = 1; row <= board.Height(); ++row) {
        char label[16];
        std::snprintf(label, sizeof label, "%3d ", row);
        text += label + BoardRow(board, row, '.') + "\n";
    }
    return text;
}

std::string MoveForPeople(const PlayedMove& move) {
    std::string text = "column " + std::to_string(move.Cell.Column) + ", row " + std::to_string(move.Cell.Row) + ": ";
    const std::string type = " (type " + std::to_string(move.Type) + ")";
    // A one-bomb removes a lone block, and its points are not shown; a group shows its size and
    // its points.
    if (move.OneBomb) return text + "one-bomb on a lone block" + type;
    return text + "group of " + std::to_string(move.Blocks) + type + ", " + Plural(move.Points, "point", "points");
}

std::string TotalForPeople(const GameResult& result) {
    std::string text = "Total " + Grouped(result.Total) + ": ";
    // The breakdown differs: a cleared board shows the bonus and the one-bombs left, and any other
    // board shows the remaining blocks at -20 each.
    if (result.Complete) {
        text += "the board is cleared.\n  " + Grouped(result.ClearedPoints) + " points, complete bonus " +
                Grouped(result.BonusPoints) + ", " + Plural(result.OneBombs, "one-bomb", "one-bombs") + " left x " +
                Grouped(result.OneBombValue) + " = " + Grouped(result.OneBombPoints) + "\n";
    } else {
        text += Plural(result.Remaining, "block is", "blocks are") + " left.\n  " + Grouped(result.ClearedPoints) +
                " points, " + Plural(result.Remaining, "block", "blocks") + " left x -20 = " +
                Grouped(result.RemainingPoints) + "\n";
    }
    return text;
}

}  // namespace

std::string PositionForPeople(const AnalysedPosition& analysed) {
    const BoardCode& code = analysed.Record.Code;
    const auto size = LookUpSize(code.SizeOption);
    // A size option the table does not know prints as "?" rather than failing.
    std::string text = FormatBoardCode(code) + ": " + (size ? size->Name : "?") + " board, " +
                       std::to_string(code.BlockTypes) + " block types, ";
    const size_t turns = analysed.Record.Turns.size();
    // Zero turns means the position is the code's starting board.
    text += turns == 0 ? "from its start"
                       : "after the record's " + Plural(static_cast<int64_t>(turns), "turn", "turns");
    text += "\n" + Plural(analysed.Position.OneBombs, "one-bomb", "one-bombs") + " left, score " +
            Grouped(analysed.Position.Score) + "\n\n";
    return text + BoardForPeople(analysed.Position.Board) + "\n";
}

std::string LineForPeople(const Analysis& analysis) {
    std::string text = std::string(analysis.Stopped ? "Stopped after " : "Searched for ") +
                       Fixed(analysis.Seconds, 2) + " s. ";
    const auto& moves = analysis.Played.Moves;
    // An empty line is reported as the game having ended.
    if (moves.empty()) {
        text += "No move is left: the game has ended.\n";
    } else {
        text += "Best line found, " + Plural(static_cast<int64_t>(moves.size()), "move", "moves") +
                ":\n";
        for (size_t at = 0; at < moves.size(); ++at) {
            char number[32];
            // Move numbers are right-aligned in four places, as in "   7. ".
            std::snprintf(number, sizeof number, "%4zu. ", at + 1);
            text += number + MoveForPeople(moves[at]) + "\n";
        }
    }
    return text + TotalForPeople(analysis.Played.Result) + "Record: " + FormatGameRecord(analysis.Played.Record) +
           "\n";
}

std::string AnalysisJson(const Analysis& analysis) {
    const BoardCode& code = analysis.Position.Record.Code;
    const Replay& position = analysis.Position.Position;
    std::string json = "{\"code\":" + JsonString(FormatBoardCode(code)) +
                       ",\"size\":" + std::to_string(code.SizeOption) +
                       ",\"types\":" + std::to_string(code.BlockTypes) + ",\"board\":[";
    for (int row = 1; row <= position.Board.Height(); ++row) {
        if (row > 1) json += ',';
        // Unlike the text board, empty cells are written as '0', so every row is a string of
        // digits.
        json += JsonString(BoardRow(position.Board, row, '0'));
    }
    json += "],\"oneBombs\":" + std::to_string(position.OneBombs) + ",\"score\":" + std::to_string(position.Score) +
            ",\"moves\":[";
    // The moves come from the solver's line, while the record comes from the played line; PlayLine
    // builds that record's turns from these same moves.
    for (size_t at = 0; at < analysis.Line.Moves.size(); ++at) {
        const BoardCell cell = analysis.Line.Moves[at];
        if (at > 0) json += ',';
        json += "[" + std::to_string(cell.Column) + "," + std::to_string(cell.Row) + "]";
    }
    // The object ends with a newline, and seconds carry three decimals where the text report shows
    // two.
    json += "],\"total\":" + std::to_string(analysis.Line.Total) +
            ",\"cleared\":" + (analysis.Line.Complete ? "true" : "false") +
            ",\"seconds\":" + Fixed(analysis.Seconds, 3) +
            ",\"record\":" + JsonString(FormatGameRecord(analysis.Played.Record)) + "}\n";
    return json;
}

}  // namespace quandrelo::solve
