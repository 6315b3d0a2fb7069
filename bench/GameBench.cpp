// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the game rules' own work on the largest board, without the
// pauses and drawing that pace a real turn. Read the turn figures against the
// board copy measured in the same run: every turn iteration includes one copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "game/Game.h"
#include "game/SizeTable.h"
#include "RulesBenchRuns.h"
#include "support/SilentPorts.h"

namespace quandrelo {
namespace {

using testing::SilentPorts;

using bench::kGigantic;
using bench::kSecondsPerRun;

constexpr uint8_t kBlockTypes = 4;
constexpr int kPreparedBoards = 64;

// A GIGANTIC game with four block types, wired to silent ports.
struct BenchGame {
    BenchGame() : game(state, options, counters, highScores, ports.Ports()) {
        state.SizeOption = kGigantic;
        state.BlockTypes = kBlockTypes;
        game.ApplySizeOption();
    }
    GameState state;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    SilentPorts ports;
    Game game;
};

// A board to play on and a cell whose block has a same-type neighbour, so
// the click clears a group.
struct PreparedTurn {
    BoardGrid board;
    int column;
    int row;
};

std::vector<PreparedTurn> RandomBoards() {
    BenchGame bench;
    std::mt19937 pick(2024);
    std::vector<PreparedTurn> turns;
    while (static_cast<int>(turns.size()) < kPreparedBoards) {
        bench.game.FillBoard();
        const BoardGrid& board = bench.state.Board;
        for (;;) {
            const int column = static_cast<int>(pick() % board.Width()) + 1;
            const int row = static_cast<int>(pick() % board.Height()) + 1;
            const uint8_t type = board.At(column, row);
            if (board.AtOrEmpty(column - 1, row) == type || board.AtOrEmpty(column + 1, row) == type ||
                board.AtOrEmpty(column, row - 1) == type || board.AtOrEmpty(column, row + 1) == type) {
                turns.push_back({board, column, row});
                break;
            }
        }
    }
    return turns;
}

std::vector<PreparedTurn> OneGroupBoards() {
    const auto size = LookUpSize(kGigantic);
    BoardGrid board(size->Width, size->Height);
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) board.Set(column, row, 1);
    return std::vector<PreparedTurn>(kPreparedBoards, PreparedTurn{board, 1, 1});
}

// Baseline: putting a prepared board in place, which every turn below also does.
void BM_CopyBoard(benchmark::State& state) {
    const std::vector<PreparedTurn> turns = RandomBoards();
    BenchGame bench;
    size_t next = 0;
    for (auto _ : state) {
        bench.state.Board = turns[next].board;
        next = (next + 1) % turns.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyBoard)->MinTime(kSecondsPerRun);

// Baseline: one read of every cell of the board.
void BM_ScanBoard(benchmark::State& state) {
    BenchGame bench;
    bench.state.Board = RandomBoards().front().board;
    const BoardGrid& board = bench.state.Board;
    for (auto _ : state) {
        int sum = 0;
        for (int column = 1; column <= board.Width(); ++column)
            for (int row = 1; row <= board.Height(); ++row) sum += board.At(column, row);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ScanBoard)->MinTime(kSecondsPerRun);

// One whole turn: the board copy, then clear, drop, shift, redraw and the end test.
void PlayTurns(benchmark::State& state, const std::vector<PreparedTurn>& turns) {
    BenchGame bench;
    size_t next = 0;
    for (auto _ : state) {
        const PreparedTurn& turn = turns[next];
        next = (next + 1) % turns.size();
        bench.state.Board = turn.board;
        bench.state.GameInProgress = true;
        bench.state.OneBombs = kBlockTypes;
        bench.state.Score = 0;
        bench.game.ClickCell(turn.column, turn.row);
        benchmark::DoNotOptimize(bench.state.Score);
    }
}

void BM_TurnOnRandomBoard(benchmark::State& state) { PlayTurns(state, RandomBoards()); }
BENCHMARK(BM_TurnOnRandomBoard)->MinTime(kSecondsPerRun);

// The worst case for the clear: every cell in one group, and the game ends.
void BM_TurnClearingTheWholeBoard(benchmark::State& state) { PlayTurns(state, OneGroupBoards()); }
BENCHMARK(BM_TurnClearingTheWholeBoard)->MinTime(kSecondsPerRun);

void BM_FillBoardAndCheckGameEnd(benchmark::State& state) {
    BenchGame bench;
    bench.state.OneBombs = kBlockTypes;
    for (auto _ : state) {
        bench.game.FillBoard();
        bench.game.CheckGameEnd();
        benchmark::DoNotOptimize(bench.state.Board.At(1, 1));
    }
}
BENCHMARK(BM_FillBoardAndCheckGameEnd)->MinTime(kSecondsPerRun);

}  // namespace
}  // namespace quandrelo
