// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ServerLog.h"

#include <cstdio>

namespace quandrelo::server {

namespace {

void Say(std::FILE* stream, const QString& text) {
    // One call, so the stream's own lock keeps lines from different threads whole.
    std::fprintf(stream, "quandrelo-server: %s\n", qUtf8Printable(text));
    std::fflush(stream);
}

}  // namespace

void SayNote(const QString& text) { Say(stdout, text); }
void SayProblem(const QString& text) { Say(stderr, text); }

}  // namespace quandrelo::server
