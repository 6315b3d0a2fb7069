// SPDX-License-Identifier: GPL-3.0-or-later
// The best-line search that runs while the player thinks, with its budget per
// board (IdleSearchBudget) against the search as it ran before it had one: to
// the game's end, however long the player took. The unbudgeted search stands
// here as kUnbudgetedSeconds of work, what it got through in a medium game of
// about two minutes at half a core, as players saw it run.
//
// BM_BudgetAgainstUnbudgeted plays the 50 medium boards of four types (the
// default game) both ways in one run: the mean total of each line, their
// ratio, the processor seconds each spent per board and the share of boards
// whose search stopped before its cap because wider beams stopped paying.
// Both search on a stopped clock, so their work alone ends them and the
// figures do not depend on how busy the machine is.
//
// BM_IdleMinute runs the search on a thread of its own, as the game does, on
// the board the idle-CPU report named (medium, seven types) and reads the
// processor time it used per minute of an untouched game: unbudgeted (it
// never stops while the game lasts) and budgeted, in the first minute of the
// board and in every minute after the budget is spent.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "SolverBoards.h"
#include "game/BackgroundSolver.h"
#include "game/Solver.h"

namespace quandrelo::bench {
namespace {

constexpr double kUnbudgetedSeconds = 60;
constexpr int kBoards = 50;

class StoppedClock final : public Clock {
public:
    int64_t Milliseconds() override { return 0; }
};

class WallClock final : public Clock {
public:
    int64_t Milliseconds() override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

double CpuSeconds(clockid_t which) {
    timespec now{};
    clock_gettime(which, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

SolverOptions Unbudgeted(double seconds) {
    SolverOptions options;
    options.Seconds = seconds;
    return options;
}

// One iteration is one board, searched both ways, from board `first` on. Each board's figures go
// to the standard error as they come, with the unbudgeted search's every
// improvement and the processor seconds it had taken, for reading the
// comparison against a shorter game too.
void BM_BudgetAgainstUnbudgeted(benchmark::State& state, int first) {
    const BoardSet set{"medium/4", 2, 4};
    StoppedClock clock;
    double unbudgetedTotal = 0, budgetedTotal = 0;
    double unbudgetedCpu = 0, budgetedCpu = 0;
    double stoppedEarly = 0;
    int board = 0;
    for (auto _ : state) {
        const int index = first + board++;
        const SolverPosition position = SolverStart(set, index);
        SolverControl control;
        const double started = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        control.OnImprovement([&](const SolverLine& line) {
            std::fprintf(stderr, "board %d unbudgeted %.2f s %d\n", index,
                         CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - started, line.Total);
        });

        double before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const SolverLine budgeted = Solve(position, IdleSearchBudget::Options(), clock);
        const double budgetedSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;

        before = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const SolverLine unbudgeted = Solve(position, Unbudgeted(kUnbudgetedSeconds), clock, &control);
        const double unbudgetedSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - before;

        std::fprintf(stderr, "board %d budgeted %d in %.2f s, unbudgeted %d in %.2f s\n", index, budgeted.Total,
                     budgetedSeconds, unbudgeted.Total, unbudgetedSeconds);
        budgetedTotal += budgeted.Total;
        unbudgetedTotal += unbudgeted.Total;
        budgetedCpu += budgetedSeconds;
        unbudgetedCpu += unbudgetedSeconds;
        // What the whole cap takes on this machine, from the unbudgeted
        // search's pace: a search well short of it stopped itself.
        const double capSeconds = unbudgetedSeconds * IdleSearchBudget::kSeconds / kUnbudgetedSeconds;
        stoppedEarly += budgetedSeconds < 0.8 * capSeconds;
        const double boards = static_cast<double>(board);
        state.counters["mean_total_budgeted"] = budgetedTotal / boards;
        state.counters["mean_total_unbudgeted"] = unbudgetedTotal / boards;
        state.counters["total_ratio"] = budgetedTotal / unbudgetedTotal;
        state.counters["cpu_s_budgeted"] = budgetedCpu / boards;
        state.counters["cpu_s_unbudgeted"] = unbudgetedCpu / boards;
        state.counters["cpu_ratio"] = budgetedCpu / unbudgetedCpu;
        state.counters["stopped_early"] = stoppedEarly / boards;
    }
}
// The boards from `first` (0-based), `count` of them.
void RegisterBudgetRun(int first, int count) {
    const std::string name = "BM_BudgetAgainstUnbudgeted/boards:" + std::to_string(first + 1) + "-" +
                             std::to_string(first + count);
    benchmark::RegisterBenchmark(name.c_str(), BM_BudgetAgainstUnbudgeted, first)
        ->Iterations(count)
        ->Unit(benchmark::kSecond);
}

// Processor seconds the process uses while `solver` runs for `wallSeconds`;
// the benchmark's own thread only sleeps meanwhile.
double CpuOverWallSeconds(double wallSeconds) {
    const double before = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    std::this_thread::sleep_for(std::chrono::duration<double>(wallSeconds));
    return CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - before;
}

void BM_IdleMinute(benchmark::State& state) {
    const SolverPosition position = SolverStart({"medium/7", 2, 7}, 0);
    WallClock clock;
    constexpr double kWindow = 15;
    for (auto _ : state) {
        {
            // Its old time was longer than any game: it ran until the game's end.
            BackgroundSolver unbudgeted(position, Unbudgeted(600), clock);
            state.counters["cpu_s_per_idle_min_unbudgeted"] = CpuOverWallSeconds(kWindow) * 60 / kWindow;
        }
        const double dealt = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const auto dealtAt = std::chrono::steady_clock::now();
        BackgroundSolver budgeted(position, IdleSearchBudget::Options(), clock);
        while (!budgeted.Finished()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double spent = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - dealt;
        const double tookWall = std::chrono::duration<double>(std::chrono::steady_clock::now() - dealtAt).count();
        // All of the budget falls in the board's first minute when it is spent within it.
        state.counters["cpu_s_budget_spent"] = spent;
        state.counters["budget_spent_after_wall_s"] = tookWall;
        state.counters["cpu_s_per_idle_min_after_budget"] = CpuOverWallSeconds(kWindow) * 60 / kWindow;
    }
}
BENCHMARK(BM_IdleMinute)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quandrelo::bench

// --boards=A-B (1-based, say 1-25 and 26-50 in two processes) runs a part of
// the set; the default is all 50.
int main(int argc, char** argv) {
    int first = 1, last = quandrelo::bench::kBoards;
    int kept = 1;
    for (int index = 1; index < argc; ++index) {
        if (std::sscanf(argv[index], "--boards=%d-%d", &first, &last) == 2) continue;
        argv[kept++] = argv[index];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    quandrelo::bench::RegisterBudgetRun(first - 1, last - first + 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
