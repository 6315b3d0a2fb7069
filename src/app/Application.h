// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quandrelo {

// Builds the program from its real parts, runs the start sequence and the
// event loop, and returns the exit code.
int RunQuandrelo(int argc, char** argv);

}  // namespace quandrelo
