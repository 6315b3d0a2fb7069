// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quandrelo {

// Puts the calling thread at a low priority, so that work it does in the
// background yields to the program's own thread and to other programs, yet
// still runs often enough to stop at once when asked. Best effort: where the
// system refuses, the thread runs as it was.
void LowerThisThreadsPriority();

}  // namespace quandrelo
