// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ThreadPriority.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quandrelo {

namespace {

// Low enough that the game's own thread wins a shared processor nine times in
// ten; not idle or nice 19, which a busy machine starves for seconds: the
// thread then cannot even notice that it was asked to stop, and the game's
// end or the program's exit waits for it.
constexpr int kBackgroundNice = 10;

}  // namespace

void LowerThisThreadsPriority() {
    // On Linux a nice value set for a thread id holds for that thread alone.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kBackgroundNice);
}

}  // namespace quandrelo
