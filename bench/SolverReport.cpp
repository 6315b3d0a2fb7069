// How well the solver plays: on fixed sets of boards, its mean total, the
// share of boards it clears and its time per board, against the two
// yardsticks measured in the same run, largest-group-first and random play.
//
//   quandrelo-solver-report [--seconds S] [--boards N] [--threads T] [--seed N] [--sets a,b,...]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

struct Tally {
    double totalSum = 0;
    int cleared = 0;
    double seconds = 0;
    int boards = 0;

    void Add(const SolverLine& line, double took) {
        totalSum += line.Total;
        cleared += line.Complete;
        seconds += took;
        ++boards;
    }
    double Mean() const { return boards ? totalSum / boards : 0; }
};

template <typename Play>
SolverLine Timed(Tally& tally, Play play) {
    const auto start = std::chrono::steady_clock::now();
    SolverLine line = play();
    tally.Add(line, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return line;
}

int Run(int argc, char** argv) {
    SolverOptions options;
    int boards = 50;
    int first = 0;
    std::string only;
    bool verbose = false;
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
        else {
            std::fprintf(stderr, "usage: %s [--seconds S] [--boards N] [--threads T] [--seed N] [--sets a,b] [--verbose]\n", argv[0]);
            return 2;
        }
    }
    SteadyClock clock;
    std::printf("%d boards per set, %.2f s per board, %d thread(s), seed %llu\n\n", boards, options.Seconds,
                options.Threads, static_cast<unsigned long long>(options.Seed));
    std::printf("%-9s | %-27s | %-27s | %-20s | %s\n", "set", "solver: mean  cleared  s/board",
                "greedy: mean  cleared  s/board", "random: mean  cleared", "solver/greedy  below greedy");
    for (const BoardSet& set : SolverBoardSets()) {
        if (!only.empty() && only.find(set.Name) == std::string::npos) continue;
        Tally solver, greedy, random;
        int belowGreedy = 0;
        for (int index = first; index < first + boards; ++index) {
            SolverPosition position;
            position.Board = SolverBoard(set, index);
            position.SizeOption = set.SizeOption;
            position.BlockTypes = set.BlockTypes;
            position.OneBombs = static_cast<int16_t>(set.BlockTypes);
            const SolverLine greedyLine = Timed(greedy, [&] { return PlayLargestGroupFirst(position); });
            Timed(random, [&] { return PlayAtRandom(position, options.Seed + static_cast<uint64_t>(index)); });
            const SolverLine best = Timed(solver, [&] { return Solve(position, options, clock); });
            belowGreedy += best.Total < greedyLine.Total;
            if (verbose)
                std::fprintf(stderr, "%s #%d: solver %d%s in %zu moves, greedy %d%s\n", set.Name, index, best.Total,
                             best.Complete ? " cleared" : "", best.Moves.size(), greedyLine.Total,
                             greedyLine.Complete ? " cleared" : "");
        }
        const auto share = [&](const Tally& t) { return 100.0 * t.cleared / std::max(1, t.boards); };
        std::printf("%-9s | %7.0f  %5.0f %%  %7.3f | %7.0f  %5.0f %%  %8.5f | %7.0f  %5.0f %%     | %6.2fx  %d\n", set.Name,
                    solver.Mean(), share(solver), solver.seconds / boards, greedy.Mean(), share(greedy),
                    greedy.seconds / boards, random.Mean(), share(random), solver.Mean() / greedy.Mean(), belowGreedy);
        std::fflush(stdout);
    }
    return 0;
}

}  // namespace
}  // namespace quandrelo::bench

int main(int argc, char** argv) { return quandrelo::bench::Run(argc, argv); }
