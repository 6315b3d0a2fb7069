// SPDX-License-Identifier: GPL-3.0-or-later
// quandrelo-solve: analyses the board of a board code, or the position a game
// record reaches, with the game's solver. `quandrelo-solve --help` says how.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "ProgramVersion.h"
#include "solve/Analysis.h"
#include "solve/SolveArguments.h"
#include "platform/SteadyClock.h"
#include "solve/SolveReport.h"

namespace {

using namespace quandrelo;
using namespace quandrelo::solve;

constexpr int kBadInput = 2;
constexpr int kFailure = 1;

// The search Ctrl+C stops: the best line so far is printed as usual.
std::atomic<SolverControl*> interruptible{nullptr};

extern "C" void StopSearch(int) {
    // A lock-free atomic store, safe in a signal handler. A second Ctrl+C ends
    // the program at once.
    if (SolverControl* control = interruptible.load()) control->RequestStop();
    std::signal(SIGINT, SIG_DFL);
}

// Messages may quote what was typed: a line break in it must not make two lines.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
}

int Refuse(const std::string& why) {
    std::fprintf(stderr, "quandrelo-solve: %s\n", OneLine(why).c_str());
    return kBadInput;
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

int Run(const std::vector<std::string_view>& arguments) {
    const auto reading = ReadSolveArguments(arguments);
    if (const auto* problem = std::get_if<std::string>(&reading)) return Refuse(*problem);
    const SolveRequest& request = std::get<SolveRequest>(reading);
    if (request.Help) {
        Print(std::string(SolveUsage()));
        return 0;
    }
    if (request.Version) {
        Print(VersionText("quandrelo-solve"));
        return 0;
    }
    const auto found = FindPosition(request);
    if (const auto* problem = std::get_if<std::string>(&found)) return Refuse(*problem);
    const AnalysedPosition& analysed = std::get<AnalysedPosition>(found);

    SolverControl control;
    interruptible.store(&control);
    std::signal(SIGINT, StopSearch);
    // The board first, for whoever watches while the search runs.
    if (!request.Json) Print(PositionForPeople(analysed));

    SteadyClock clock;
    const auto start = std::chrono::steady_clock::now();
    const SolverLine line =
        Solve(ToSolverPosition(analysed), {request.Seconds, request.Seed, request.Threads}, clock, &control);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::signal(SIGINT, SIG_DFL);
    interruptible.store(nullptr);

    const PlayedLine played = PlayLine(analysed, line);
    const Analysis analysis{analysed, line, played, took.count(), control.StopRequested()};
    Print(request.Json ? AnalysisJson(analysis) : LineForPeople(analysis));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quandrelo-solve: %s\n", OneLine(error.what()).c_str());
        return kFailure;
    }
}
