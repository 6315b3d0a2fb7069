// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

namespace quandrelo::server {

// Raises this process's soft limit on open descriptors to its hard limit,
// as far as it may, and returns the soft limit then in force.
rlim_t RaiseDescriptorLimit();

// Page connections that fit under `descriptorLimit` with room to spare for
// the database, the score socket, the event loops and the log.
int ConnectionsWithin(rlim_t descriptorLimit);

}  // namespace quandrelo::server
