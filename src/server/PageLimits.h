// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>

namespace quandrelo::server {

// What one page client may take of the server.
struct PageLimits {
    // Connections served at once; more wait in the listen queue until one ends.
    // Keep it below the descriptor limit (see DescriptorLimit.h).
    int MaxConnections = 2048;
    // For a whole request's header from its first byte (or from the end of
    // the previous answer), for an idle keep-alive connection, and for each answer.
    std::chrono::milliseconds Timeout{15'000};
    // Request line and headers together; past it, 414 or 431 and a close.
    std::size_t MostHeaderBytes = 16 * 1024;
};

}  // namespace quandrelo::server
