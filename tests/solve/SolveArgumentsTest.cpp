// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quandrelo-solve as the program reads it. Refusals are
// checked on the real program (SolveProgramTest); here, what accepted
// arguments come to.
#include <gtest/gtest.h>

#include "solve/SolveArguments.h"

namespace quandrelo::solve {
namespace {

struct Accepted {
    std::vector<std::string_view> arguments;
    std::string code;
    std::optional<std::string> record;
    double seconds;
    uint64_t seed;
    int threads;
    bool json;
};

TEST(SolveArgumentsTest, acceptedArgumentsComeToTheRequestTheyName) {
    const std::vector<Accepted> cases = {
        {{"S4-2026-12-14"}, "S4-2026-12-14", std::nullopt, 1, 1, 1, false},
        {{"--json", "--seconds=0.25", "m5-7xk2-91q2", "--seed", "18446744073709551615", "--threads=4"},
         "m5-7xk2-91q2", std::nullopt, 0.25, UINT64_MAX, 4, true},
        {{"--record", "S4-2026-12-14:00", "--seconds", "0"}, "", "S4-2026-12-14:00", 0, 1, 1, false},
        // The last of a repeated option holds, as with most programs.
        {{"S4-2026-12-14", "--seconds", "5", "--seconds", "1e-3", "--seed=0"}, "S4-2026-12-14", std::nullopt, 0.001,
         0, 1, false},
    };
    for (const Accepted& accepted : cases) {
        SCOPED_TRACE(accepted.arguments.front());
        const auto reading = ReadSolveArguments(accepted.arguments);
        ASSERT_TRUE(std::holds_alternative<SolveRequest>(reading)) << std::get<std::string>(reading);
        const SolveRequest& request = std::get<SolveRequest>(reading);
        EXPECT_EQ(request.Code, accepted.code);
        EXPECT_EQ(request.Record, accepted.record);
        EXPECT_DOUBLE_EQ(request.Seconds, accepted.seconds);
        EXPECT_EQ(request.Seed, accepted.seed);
        EXPECT_EQ(request.Threads, accepted.threads);
        EXPECT_EQ(request.Json, accepted.json);
        EXPECT_FALSE(request.Help);
    }
}

}  // namespace
}  // namespace quandrelo::solve
