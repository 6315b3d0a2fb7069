// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <string_view>

#include "ProgramVersion.h"
#include "app/Application.h"

namespace {

constexpr char kUsage[] =
    "Usage: quandrelo [--help | --version]\n"
    "Quandrelo, a tile-clearing puzzle: click a block and its whole group of\n"
    "blocks of the same kind vanishes. Started without these options, it opens\n"
    "its window; it also takes Qt's own options, such as -display.\n"
    "\n"
    "  -h, --help  print this and exit\n"
    "  --version   print the version and the licence and exit\n"
    "\n"
    "The manual page quandrelo(6) says where the game keeps its files.\n";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts: no display is needed and no window opens.
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        // Scanning stops at the first help or version flag, wherever it sits among the arguments.
        // The exit status is 1 only when writing to stdout fails, and 0 otherwise.
        if (argument == "-h" || argument == "--help") return std::fputs(kUsage, stdout) < 0;
        if (argument == "--version") return std::fputs(quandrelo::VersionText("quandrelo").c_str(), stdout) < 0;
    }
    // Every other argument, unknown ones included, reaches the application unchanged.
    return quandrelo::RunQuandrelo(argc, argv);
}
