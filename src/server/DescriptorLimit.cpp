// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/DescriptorLimit.h"

#include <algorithm>

namespace quandrelo::server {

namespace {

// Well above what a database connection or two, the sockets and the event
// loops take, yet no more than half of a very low limit.
constexpr rlim_t kKeptAside = 64;
// Past this the operating system's limit is ample; the cap then comes from the options.
constexpr rlim_t kEnough = 1 << 20;

}  // namespace

rlim_t RaiseDescriptorLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
    const rlim_t wanted = std::min(limit.rlim_max, kEnough);
    if (limit.rlim_cur < wanted) {
        const rlimit raised{wanted, limit.rlim_max};
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0) limit.rlim_cur = wanted;
    }
    return limit.rlim_cur;
}

int ConnectionsWithin(rlim_t descriptorLimit) {
    const rlim_t capped = std::min(descriptorLimit, kEnough);
    return static_cast<int>(std::max<rlim_t>(1, capped - std::min(kKeptAside, capped / 2)));
}

}  // namespace quandrelo::server
