// SPDX-License-Identifier: GPL-3.0-or-later
// The real quandrelo-solve program, run as a player or a script runs it: its
// JSON answers replay with the rules to the totals they state, a record's
// position is the one analysed, bad input is refused with one line and exit
// status 2, and Ctrl+C ends a long search with the best line so far.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <string>
#include <vector>

#include "game/BoardCode.h"
#include "game/GameRecord.h"
#include "game/SimplePlayers.h"
#include "support/GamePrinters.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// Tiny searches keep the suite fast, also in the sanitizer build.
const QString kShortSearch = "0.01";

struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the built program, waits up to 60 s and expects it to exit rather than crash, then returns
// its exit code and everything it wrote to each stream.
Finished RunSolve(const QStringList& arguments) {
    TestApplication();
    QProcess program;
    program.start(QUANDRELO_SOLVE_PROGRAM, arguments);
    EXPECT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    return {program.exitCode(), program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

// One string per row from top to bottom, a digit per block type and `empty` for a 0 cell; the JSON
// board uses '0' and the plain output uses '.'.
std::vector<std::string> RowsOf(const BoardGrid& board, char empty) {
    std::vector<std::string> rows;
    for (int row = 1; row <= board.Height(); ++row) {
        std::string text;
        for (int column = 1; column <= board.Width(); ++column) {
            const uint8_t cell = board.At(column, row);
            text += cell == 0 ? empty : static_cast<char>('0' + cell);
        }
        rows.push_back(text);
    }
    return rows;
}

std::vector<std::string> Strings(const QJsonArray& array) {
    std::vector<std::string> strings;
    for (const QJsonValue& value : array) strings.push_back(value.toString().toStdString());
    return strings;
}

// A successful run's answer: exactly one JSON object, on one line.
QJsonObject OneObjectOnOneLine(const Finished& run) {
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The first newline must be the last character, so the output is exactly one line.
    EXPECT_TRUE(!run.out.empty() && run.out.find('\n') == run.out.size() - 1) << "not one line:\n" << run.out;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << run.out;
    EXPECT_TRUE(document.isObject());
    return document.object();
}

// The record's turns, then the answer's moves as clicks.
GameRecord Extended(GameRecord record, const QJsonArray& moves) {
    // Each move is a [column, row] pair.
    for (const QJsonValue& move : moves)
        record.Turns.push_back(RecordedTurn::Click(move[0].toInt(), move[1].toInt()));
    return record;
}

// The answer's moves, played with the rules from where `record` ends, end the
// game with the stated total and outcome.
void ExpectMovesReplayToTheTotal(const GameRecord& record, const QJsonObject& answer) {
    const Replay replay = ReplayGameRecord(Extended(record, answer["moves"].toArray()));
    ASSERT_TRUE(replay.Legal()) << replay.Error;
    ASSERT_TRUE(replay.Result) << "the game goes on after the moves";
    EXPECT_EQ(replay.Result->Total, answer["total"].toInt());
    EXPECT_EQ(replay.Result->Complete, answer["cleared"].toBool());
    // The answer's record must be the record text of the position plus its own moves.
    EXPECT_EQ(answer["record"].toString().toStdString(),
              FormatGameRecord(Extended(record, answer["moves"].toArray())));
}

TEST(SolveProgramTest, aJsonAnswerStatesTheCodesBoardAndMovesThatReplayToItsTotal) {
    struct Case {
        QString code;
        QStringList options;
    };
    // Typed in lower case, printed as the code's own form; the largest board
    // with seven types stays one object on one line.
    const std::vector<Case> cases = {
        {"s3-2026-12-14", {}},
        {"m5-2026-01-31", {"--seed", "9"}},
        {"G7-2026-12-14", {"--threads", "2"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.code.toStdString());
        const BoardCode code = *ParseBoardCode(each.code.toStdString()).Code;
        const QJsonObject answer =
            OneObjectOnOneLine(RunSolve(QStringList{each.code, "--json", "--seconds", kShortSearch} + each.options));

        EXPECT_EQ(answer["code"].toString().toStdString(), FormatBoardCode(code));
        EXPECT_EQ(answer["size"].toInt(), code.SizeOption);
        EXPECT_EQ(answer["types"].toInt(), code.BlockTypes);
        EXPECT_EQ(Strings(answer["board"].toArray()), RowsOf(MakeBoard(code), '0'));
        EXPECT_EQ(answer["oneBombs"].toInt(), code.BlockTypes);
        EXPECT_EQ(answer["score"].toInt(), 0);
        EXPECT_GE(answer["seconds"].toDouble(-1), 0);
        // An empty record is the start of the game.
        ExpectMovesReplayToTheTotal({code, {}}, answer);
    }
}

TEST(SolveProgramTest, withARecordThePositionItReachesIsAnalysed) {
    const BoardCode code = *ParseBoardCode("S5-2026-12-14").Code;
    // One record is four clicks of a largest-group-first game after a counting charge, the other
    // the whole game.
    const SolverLine whole = PlayLargestGroupFirst({MakeBoard(code), code.SizeOption, code.BlockTypes,
                                                    code.BlockTypes, 0});
    GameRecord partWay{code, {RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge)}};
    for (size_t turn = 0; turn < 4; ++turn)
        partWay.Turns.push_back(RecordedTurn::Click(whole.Moves[turn].Column, whole.Moves[turn].Row));
    GameRecord ended{code, {}};
    for (const BoardCell cell : whole.Moves) ended.Turns.push_back(RecordedTurn::Click(cell.Column, cell.Row));

    for (const GameRecord& record : {partWay, ended}) {
        const Replay position = ReplayGameRecord(record);
        ASSERT_TRUE(position.Legal()) << position.Error;
        const QString text = QString::fromStdString(FormatGameRecord(record));
        SCOPED_TRACE(text.toStdString());
        // With zero seconds, the answer must still replay to the total it states.
        const QJsonObject answer = OneObjectOnOneLine(RunSolve({"--record", text, "--json", "--seconds", "0"}));

        EXPECT_EQ(answer["code"].toString().toStdString(), FormatBoardCode(code));
        EXPECT_EQ(Strings(answer["board"].toArray()), RowsOf(position.Board, '0'));
        EXPECT_EQ(answer["oneBombs"].toInt(), position.OneBombs);
        EXPECT_EQ(answer["score"].toInt(), position.Score);
        ExpectMovesReplayToTheTotal(record, answer);

        // People see the same position and total.
        const Finished plain = RunSolve({"--record", text, "--seconds", "0"});
        EXPECT_EQ(plain.status, 0) << plain.err;
        for (const std::string& row : RowsOf(position.Board, '.'))
            EXPECT_NE(plain.out.find(row), std::string::npos) << row;
        // The plain output groups the total in English style, for example 12345 as "12,345".
        const std::string total = QLocale(QLocale::English).toString(answer["total"].toInt()).toStdString();
        EXPECT_NE(plain.out.find("Total " + total + ":"), std::string::npos) << plain.out;
    }
}

// Each refusal exits with status 2, writes nothing to standard output, and writes one line on
// standard error starting with the program's name and containing the given phrase; the newline
// inside a code must not break that line.
TEST(SolveProgramTest, badInputIsRefusedWithOneLineOnStandardErrorAndExitStatusTwo) {
    struct Case {
        QStringList arguments;
        std::string said;  // part of the message
    };
    const QString code = "S4-2026-12-14";
    const std::vector<Case> cases = {
        {{}, "no board code"},
        {{"--json"}, "no board code"},
        {{"Q4-2026-12-14"}, "letter of its size"},
        {{"S9-2026-12-14"}, "block types"},
        {{"S4-0000-0012"}, "typo"},
        {{"S4-20\n26-12-14"}, "does not belong"},
        {{"--record", code}, "colon"},
        {{"--record", code + ":7"}, "cut off"},
        {{"--record", code + ":00ZZ"}, "Turn 2"},
        {{code, "--seconds", "-1"}, "--seconds"},
        {{code, "--seconds", "soon"}, "--seconds"},
        {{code, "--seconds=nan"}, "--seconds"},
        {{code, "--seconds", "1e9"}, "--seconds"},
        {{code, "--seconds"}, "--seconds needs a value"},
        {{code, "--seed", "-3"}, "--seed"},
        {{code, "--seed", "18446744073709551616"}, "--seed"},
        {{code, "--threads", "0"}, "--threads"},
        {{code, "--json=yes"}, "--json"},
        {{code, "--fast"}, "unknown option \"--fast\""},
        {{code, "S4-2026-12-15"}, "one board code"},
        {{code, "--record", code + ":"}, "not both"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.arguments.join(' ').toStdString());
        const Finished run = RunSolve(each.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("quandrelo-solve: ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "not one line:\n" << run.err;
        EXPECT_NE(run.err.find(each.said), std::string::npos) << run.err;
    }
}

// --help exits 0 with the usage on standard output.
TEST(SolveProgramTest, helpPrintsTheUsage) {
    const Finished run = RunSolve({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("Usage: quandrelo-solve CODE")) << run.out;
    EXPECT_EQ(run.err, "");
}

// A 600-second search on the largest board is stopped by SIGINT once the board has been printed;
// the program must then exit normally with status 0 and print how long it ran and a record.
TEST(SolveProgramTest, ctrlCEndsALongSearchWithTheBestLineSoFar) {
    TestApplication();
    QProcess program;
    program.start(QUANDRELO_SOLVE_PROGRAM, {"G7-2026-12-14", "--seconds", "600"});
    // The board shows once the search can be stopped.
    std::string out;
    // Stops waiting when the marker appears or when 20 s pass with no output.
    while (out.find("one-bombs left") == std::string::npos && program.waitForReadyRead(20000))
        out += program.readAllStandardOutput().toStdString();
    ASSERT_NE(out.find("one-bombs left"), std::string::npos) << out;
    ::kill(static_cast<pid_t>(program.processId()), SIGINT);

    ASSERT_TRUE(program.waitForFinished(20000)) << "the search went on after Ctrl+C";
    out += program.readAllStandardOutput().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_NE(out.find("Stopped after"), std::string::npos) << out;
    EXPECT_NE(out.find("Record: G7-2026-12-14:"), std::string::npos) << out;
}

}  // namespace
}  // namespace quandrelo::testing
