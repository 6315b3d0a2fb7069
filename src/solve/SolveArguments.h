// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quandrelo::solve {

// What the command line asks for.
struct SolveRequest {
    std::string Code;                   // the board code, when no record is given
    std::optional<std::string> Record;  // a game record: its position is analysed
    double Seconds = 1.0;
    uint64_t Seed = 1;
    // One search by default: the line then depends only on the code, the seed
    // and the time, never on the machine's number of cores.
    int Threads = 1;
    bool Json = false;
    bool Help = false;
    bool Version = false;
};

inline constexpr int kMaxSeconds = 86400;  // a day
inline constexpr int kMaxThreads = 64;

std::string_view SolveUsage();

// The request the arguments (without the program's name) make, or one line
// saying what is wrong with them.
std::variant<SolveRequest, std::string> ReadSolveArguments(const std::vector<std::string_view>& arguments);

}  // namespace quandrelo::solve
