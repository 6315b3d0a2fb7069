// SPDX-License-Identifier: GPL-3.0-or-later
#include "solve/SolveArguments.h"

#include <charconv>
#include <cmath>

namespace quandrelo::solve {

namespace {

// Printed for --help. The ranges it states repeat kMaxSeconds and kMaxThreads, so changing either
// constant means changing this text too.
constexpr std::string_view kUsage =
    "Usage: quandrelo-solve CODE [OPTIONS]\n"
    "       quandrelo-solve --record RECORD [OPTIONS]\n"
    "Searches for a strong line of play on the board of a board code, from its\n"
    "start, or from the position a game record reaches, and prints the board,\n"
    "the line, its final total and whether it clears the board.\n"
    "\n"
    "  --record RECORD  analyse the position the game record reaches; the code is\n"
    "                   the record's own\n"
    "  --seconds S      time to search, 0 to 86400 (default 1); 0 plays the\n"
    "                   largest group every turn\n"
    "  --seed N         seed of the search (default 1): the same code, seed, time\n"
    "                   and threads give the same line, unless the machine is\n"
    "                   too busy to finish the search in time\n"
    "  --threads N      searches side by side, each with the whole time, 1 to 64\n"
    "                   (default 1)\n"
    "  --json           print one JSON object on one line instead of text\n"
    "  -h, --help       print this and exit\n"
    "  --version        print the version and the licence and exit\n"
    "\n"
    "Ctrl+C stops the search and prints the best line found so far.\n"
    "Exit status: 0 when a line was found, 2 for bad input (one line on\n"
    "standard error).\n";

// Wraps text in double quotes for the one-line error messages, without escaping.
std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Accepts only a whole string that from_chars reads as a finite number from 0 to kMaxSeconds.
// "1.5" passes, while " 1", "+1", "1s", "inf" and "90000" are refused.
std::optional<double> ReadSeconds(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < 0 || value > kMaxSeconds) return std::nullopt;
    return value;
}

// Applies the same whole-string rule to integers. from_chars reports an error for a value that
// does not fit Number, and an unsigned Number refuses a minus sign, so "--seed -1" fails.
template <typename Number>
std::optional<Number> ReadWhole(std::string_view text, Number least, Number most) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < least || value > most) return std::nullopt;
    return value;
}

}  // namespace

std::string_view SolveUsage() { return kUsage; }

// Arguments are read left to right. Repeating an option keeps its last value, and --help or
// --version ends the reading at once, ignoring everything after it.
std::variant<SolveRequest, std::string> ReadSolveArguments(const std::vector<std::string_view>& arguments) {
    SolveRequest request;
    std::optional<std::string_view> code;
    for (size_t at = 0; at < arguments.size(); ++at) {
        std::string_view argument = arguments[at];
        if (argument == "-h" || argument == "--help") {
            request.Help = true;
            return request;
        }
        if (argument == "--version") {
            request.Version = true;
            return request;
        }
        // Any argument not starting with "-" is the board code, and a second one is an error; a
        // lone "-" is treated as an option and refused.
        if (!argument.starts_with("-")) {
            if (code) return "one board code at a time: " + Quoted(*code) + " and then " + Quoted(argument);
            code = argument;
            continue;
        }

        // Options with a value: "--name value" or "--name=value".
        std::optional<std::string_view> value;
        // The split happens before the name is compared, so "--seconds=2" works, "--seconds="
        // gives an empty value that the reader refuses, and "--help=x" is an unknown option.
        if (const size_t equals = argument.find('='); equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        }
        if (argument == "--json") {
            if (value) return "--json takes no value";
            request.Json = true;
            continue;
        }
        if (argument != "--record" && argument != "--seconds" && argument != "--seed" && argument != "--threads")
            return "unknown option " + Quoted(argument) + " (--help lists the options)";
        // Otherwise the next argument is the value, whatever it looks like: "--record --json"
        // takes "--json" as the record.
        if (!value) {
            if (at + 1 == arguments.size()) return std::string(argument) + " needs a value";
            value = arguments[++at];
        }

        if (argument == "--record") {
            request.Record = std::string(*value);
        } else if (argument == "--seconds") {
            const auto seconds = ReadSeconds(*value);
            if (!seconds) return "--seconds needs a time from 0 to " + std::to_string(kMaxSeconds) + " seconds, not " +
                       Quoted(*value);
            request.Seconds = *seconds;
        } else if (argument == "--seed") {
            // Every uint64_t is allowed; the bounds are there only to satisfy ReadWhole's check.
            const auto seed = ReadWhole<uint64_t>(*value, 0, UINT64_MAX);
            if (!seed) return "--seed needs a whole number from 0 to 18446744073709551615, not " + Quoted(*value);
            request.Seed = *seed;
        } else {
            const auto threads = ReadWhole<int>(*value, 1, kMaxThreads);
            if (!threads)
                return "--threads needs a count from 1 to " + std::to_string(kMaxThreads) + ", not " + Quoted(*value);
            request.Threads = *threads;
        }
    }

    // These checks run after the loop, so the order of the code and --record does not matter.
    if (code && request.Record) return "give a board code or --record, not both: a record names its own code";
    if (!code && !request.Record) return "no board code given (--help shows how to use the program)";
    if (code) request.Code = std::string(*code);
    return request;
}

}  // namespace quandrelo::solve
