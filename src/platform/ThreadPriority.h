#pragma once

namespace quandrelo {

// Puts the calling thread at the system's lowest priority, so that work it
// does in the background only ever uses time nothing else wants. Best effort:
// where the system refuses, the thread runs as it was.
void LowerThisThreadsPriority();

}  // namespace quandrelo
