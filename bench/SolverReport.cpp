// SPDX-License-Identifier: GPL-3.0-or-later
// How well the solver plays: on fixed sets of boards, its mean total, the
// share of boards it clears and its time per board, against the two
// yardsticks measured in the same run, largest-group-first and random play.
//
//   quandrelo-solver-report [--seconds S] [--boards N] [--first I] [--threads T] [--seed N]
//                           [--sets a,b,...] [--verbose] [--ignore-clock]
// The sets are the boards of codes numbered 1 to 50; --first picks others
// (say 1000 for the numbers 1001 on), for trying changes to the search
// without fitting it to the sets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "SolverBoards.h"
#include "game/SimplePlayers.h"
#include "game/Solver.h"

namespace quandrelo::bench {
namespace {

class SteadyClock final : public Clock {
public:
    int64_t Milliseconds() override {
        if (stopped) return 0;
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // On a machine busy with other work the clock would cut searches short:
    // stopped, it leaves each search its whole work budget.
    bool stopped = false;
};

struct Tally {
    double totalSum = 0;
    int cleared = 0;
    double seconds = 0;     // on the clock
    double cpuSeconds = 0;  // of the processor: what a busy machine does not stretch
    int boards = 0;

    double Mean() const { return boards ? totalSum / boards : 0; }
    double Share() const { return boards ? 100.0 * cleared / boards : 0; }
};

template <typename Play>
SolverLine Timed(Tally& tally, Play play) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    SolverLine line = play();
    tally.cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    tally.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    tally.totalSum += line.Total;
    tally.cleared += line.Complete;
    ++tally.boards;
    return line;
}

int Run(int argc, char** argv) {
    SolverOptions options;
    int boards = 50;
    int first = 0;
    std::string only;
    bool verbose = false;
    SteadyClock clock;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--seconds" && value) options.Seconds = std::atof(argv[++i]);
        else if (arg == "--boards" && value) boards = std::atoi(argv[++i]);
        else if (arg == "--first" && value) first = std::atoi(argv[++i]);
        else if (arg == "--threads" && value) options.Threads = std::atoi(argv[++i]);
        else if (arg == "--seed" && value) options.Seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--sets" && value) only = argv[++i];
        else if (arg == "--verbose") verbose = true;
        else if (arg == "--ignore-clock") clock.stopped = true;
        else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--boards N] [--first I] [--threads T] [--seed N] [--sets a,b] [--verbose] [--ignore-clock]\n", argv[0]);
            return 2;
        }
    }
    std::printf("%d boards per set, %.2f s per board, %d thread(s), seed %llu%s\n\n", boards, options.Seconds,
                options.Threads, static_cast<unsigned long long>(options.Seed),
                clock.stopped ? ", work budget only" : "");
    std::printf("%-9s | %-30s | %-23s | %-23s | %s\n", "", "solver", "largest group first", "random play",
                "solver against");
    std::printf("%-9s | %7s %7s %6s %6s | %7s %7s %7s | %7s %7s %7s | %7s %6s\n", "set", "mean", "cleared", "s",
                "cpu s", "mean", "cleared", "ms", "mean", "cleared", "ms", "greedy", "below");
    for (const BoardSet& set : SolverBoardSets()) {
        if (!only.empty() && only.find(set.Name) == std::string::npos) continue;
        Tally solver, greedy, random;
        int belowGreedy = 0;
        for (int index = first; index < first + boards; ++index) {
            const SolverPosition position = SolverStart(set, index);
            const SolverLine greedyLine = Timed(greedy, [&] { return PlayLargestGroupFirst(position); });
            Timed(random, [&] { return PlayAtRandom(position, options.Seed + static_cast<uint64_t>(index)); });
            const SolverLine best = Timed(solver, [&] { return Solve(position, options, clock); });
            belowGreedy += best.Total < greedyLine.Total;
            if (verbose)
                std::fprintf(stderr, "%s %s: solver %d%s in %zu moves, greedy %d%s\n", set.Name,
                             FormatBoardCode(SolverBoardCode(set, index)).c_str(), best.Total,
                             best.Complete ? " cleared" : "", best.Moves.size(), greedyLine.Total,
                             greedyLine.Complete ? " cleared" : "");
        }
        // Times per board: the solver's on the clock and of the processor, which
        // a busy machine does not stretch; the yardsticks' in milliseconds.
        const auto perBoard = [](double seconds, const Tally& t) { return seconds / std::max(1, t.boards); };
        std::printf("%-9s | %7.0f %6.0f%% %6.3f %6.3f | %7.0f %6.0f%% %7.3f | %7.0f %6.0f%% %7.3f | %6.2fx %6d\n", set.Name,
                    solver.Mean(), solver.Share(), perBoard(solver.seconds, solver), perBoard(solver.cpuSeconds, solver),
                    greedy.Mean(), greedy.Share(), 1000 * perBoard(greedy.seconds, greedy), random.Mean(),
                    random.Share(), 1000 * perBoard(random.seconds, random), solver.Mean() / greedy.Mean(), belowGreedy);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace quandrelo::bench

int main(int argc, char** argv) { return quandrelo::bench::Run(argc, argv); }
