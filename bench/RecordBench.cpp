// SPDX-License-Identifier: GPL-3.0-or-later
// Boards from codes and games from records, on the largest board. Read the
// fill from a code against the fill it replaced, measured in the same run:
// a uniform real drawn from a standard-library engine for every cell.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "game/BoardCode.h"
#include "game/GameRecord.h"
#include "game/Rules.h"
#include "RulesBenchRuns.h"

namespace quandrelo {
namespace {

using bench::kGigantic;
using bench::kSecondsPerRun;

// Baseline: how boards were filled before they had codes.
void BM_FillCellByCellFromTheEngine(benchmark::State& state) {
    std::mt19937_64 engine(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const int types = static_cast<int>(state.range(0));
    for (auto _ : state) {
        BoardGrid board(42, 28);
        for (int column = 1; column <= board.Width(); ++column)
            for (int row = 1; row <= board.Height(); ++row)
                board.Set(column, row, static_cast<uint8_t>(std::floor(unit(engine) * types) + 1));
        benchmark::DoNotOptimize(board.At(1, 1));
    }
}
BENCHMARK(BM_FillCellByCellFromTheEngine)->Arg(4)->Arg(7)->MinTime(kSecondsPerRun);

void BM_FillFromCode(benchmark::State& state) {
    BoardCode code{kGigantic, static_cast<uint8_t>(state.range(0)), 0, std::nullopt};
    for (auto _ : state) {
        code.Number = (code.Number + 1) % BoardCode::kNumbers;
        const BoardGrid board = MakeBoard(code);
        benchmark::DoNotOptimize(board.At(1, 1));
    }
}
BENCHMARK(BM_FillFromCode)->Arg(4)->Arg(7)->MinTime(kSecondsPerRun);

// A long game on the largest board: always the smallest group, one-bombs on
// lone blocks while they last, as many turns as the board allows.
GameRecord LongGame(uint8_t types) {
    GameRecord record{{kGigantic, types, 12345, std::nullopt}, {}};
    Replay replay = StartReplay(record.Code);
    while (!replay.End.Over) {
        std::pair<int, int> best{0, 0};
        int smallest = 1 << 30;
        for (int column = 1; column <= replay.Board.Width(); ++column)
            for (int row = 1; row <= replay.Board.Height(); ++row) {
                if (replay.Board.At(column, row) == 0) continue;
                BoardGrid scratch = replay.Board;
                int16_t bombs = replay.OneBombs;
                const ClickOutcome outcome = ApplyClick(scratch, column, row, bombs);
                if (outcome.Kind == ClickKind::Skull) continue;
                if (outcome.Blocks < smallest) {
                    smallest = outcome.Blocks;
                    best = {column, row};
                }
            }
        record.Turns.push_back(RecordedTurn::Click(best.first, best.second));
        PlayRecordedTurn(replay, record.Code, record.Turns.back());
    }
    return record;
}

void BM_ReplayLongGame(benchmark::State& state) {
    const GameRecord record = LongGame(static_cast<uint8_t>(state.range(0)));
    const std::string text = FormatGameRecord(record);
    for (auto _ : state) {
        const Replay replay = ReplayGameRecord(*ParseGameRecord(text).Record);
        benchmark::DoNotOptimize(replay.Result->Total);
    }
    state.counters["turns"] = static_cast<double>(record.Turns.size());
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReplayLongGame)->Arg(4)->Arg(7)->Unit(benchmark::kMicrosecond)->MinTime(kSecondsPerRun);

}  // namespace
}  // namespace quandrelo
