// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against its two yardsticks on the fixed board sets, in one run:
// per board, the time each takes, the mean total and the share of boards
// cleared (counters "total" and "cleared"). The solver has one second per
// board on one thread, so the whole run takes a few minutes; read the ratios
// against largest-group-first and random play. A turn on the search's own
// board is measured against the same turn played by the game.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <vector>

#include "SolverBoards.h"
#include "game/FastGame.h"
#include "game/Game.h"
#include "game/SimplePlayers.h"
#include "game/Solver.h"
#include "platform/SteadyClock.h"
#include "support/SilentPorts.h"

namespace quandrelo::bench {
namespace {

constexpr double kSecondsPerBoard = 1.0;
constexpr int kBoardsPerSet = 50;

// One iteration plays one board of the set, the boards in turn.
void PlayTheSet(benchmark::State& state, const BoardSet& set,
                const std::function<SolverLine(const SolverPosition&, int)>& play) {
    std::vector<SolverPosition> positions;
    for (int index = 0; index < kBoardsPerSet; ++index) positions.push_back(SolverStart(set, index));
    double totals = 0;
    double cleared = 0;
    int next = 0;
    for (auto _ : state) {
        const SolverLine line = play(positions[static_cast<size_t>(next)], next);
        totals += line.Total;
        cleared += line.Complete;
        next = (next + 1) % kBoardsPerSet;
    }
    state.counters["total"] = benchmark::Counter(totals, benchmark::Counter::kAvgIterations);
    state.counters["cleared"] = benchmark::Counter(cleared, benchmark::Counter::kAvgIterations);
}

void RegisterSets() {
    for (const BoardSet& set : SolverBoardSets()) {
        const std::string name = set.Name;
        benchmark::RegisterBenchmark(("BM_LargestGroupFirst/" + name).c_str(), [set](benchmark::State& state) {
            PlayTheSet(state, set, [](const SolverPosition& position, int) { return PlayLargestGroupFirst(position); });
        })->Iterations(kBoardsPerSet * 20);
        benchmark::RegisterBenchmark(("BM_RandomPlay/" + name).c_str(), [set](benchmark::State& state) {
            PlayTheSet(state, set, [](const SolverPosition& position, int index) {
                return PlayAtRandom(position, static_cast<uint64_t>(index));
            });
        })->Iterations(kBoardsPerSet * 20);
        benchmark::RegisterBenchmark(("BM_Solve/" + name).c_str(), [set](benchmark::State& state) {
            SteadyClock clock;
            PlayTheSet(state, set, [&](const SolverPosition& position, int) {
                return Solve(position, {kSecondsPerBoard, 1, 1}, clock);
            });
        })->Iterations(kBoardsPerSet)->Unit(benchmark::kMillisecond);
    }
}

// A turn on the search's board: copy the game, click a group, settle.
void BM_TurnFast(benchmark::State& state) {
    const FastGame start(SolverStart(SolverBoardSets()[1], 0));
    const BoardGrid grid = start.Board().ToGrid();
    FastGame game = start;
    for (auto _ : state) {
        game = start;
        game.Play(0, 0);
        benchmark::DoNotOptimize(game.Score());
    }
}
BENCHMARK(BM_TurnFast);

// The same turn played by the game, silently and without pauses.
void BM_TurnByTheGame(benchmark::State& state) {
    const SolverPosition start = SolverStart(SolverBoardSets()[1], 0);
    GameState game;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    testing::SilentPorts ports;
    Game rules(game, options, counters, highScores, ports.Ports());
    game.SizeOption = start.SizeOption;
    game.BlockTypes = static_cast<uint8_t>(start.BlockTypes);
    rules.ApplySizeOption();
    const BoardGrid& bottomLeft = start.Board;
    for (auto _ : state) {
        game.Board = bottomLeft;
        game.GameInProgress = true;
        game.OneBombs = 4;
        rules.ClickCell(1, bottomLeft.Height());
        benchmark::DoNotOptimize(game.Score);
    }
}
BENCHMARK(BM_TurnByTheGame);

}  // namespace
}  // namespace quandrelo::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    quandrelo::bench::RegisterSets();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
