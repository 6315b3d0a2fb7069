// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quandrelo::server {

// One line, "quandrelo-server: <text>", written whole from any thread:
// notes to standard output, problems to standard error.
void SayNote(const QString& text);
void SayProblem(const QString& text);

}  // namespace quandrelo::server
