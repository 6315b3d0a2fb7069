// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/PageServer.h"
#include "server/ScoreReceiver.h"
#include "server/ServerOptions.h"
#include "server/StoringWorker.h"

#include <memory>

namespace quandrelo::server {

// The whole server: the storing worker with its database connection, the
// score socket, and the page server with a connection of its own, started in
// that order so that nothing is received that cannot be stored.
class CompetitionServer {
public:
    struct Failure {
        QString Message;
        int ExitCode = 1;
    };

    static std::unique_ptr<CompetitionServer> Start(const ServerOptions& options, Failure* failure);

    // Reads what is still queued and commits it; call before destroying.
    void Stop();

    StoringWorker& Storing() { return *storing_; }
    ScoreReceiver& Receiver() { return *receiver_; }
    PageServer& Pages() { return *pages_; }

private:
    std::unique_ptr<StoringWorker> storing_;
    std::unique_ptr<ScoreReceiver> receiver_;
    std::unique_ptr<PageServer> pages_;
};

enum ExitCode { kExitOk = 0, kExitUsage = 64, kExitDatabase = 69, kExitPortInUse = 75 };

}  // namespace quandrelo::server
