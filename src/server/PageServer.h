// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/PageLimits.h"
#include "server/PageRoutes.h"

#include <QHostAddress>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace quandrelo::server {

// Serves pages over HTTP/1.1 on a thread of its own, within PageLimits:
// a cap on connections (more wait to be taken), a timeout on every request,
// idle connection and answer, a size limit on request headers, no bodies,
// an answer and a close for anything malformed. When accepting fails (the
// process is out of descriptors) it says so once and tries again.
class PageServer {
public:
    using RoutesMaker = std::function<std::unique_ptr<PageRoutes>(QString* error)>;

    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // Takes the port (0 picks a free one); nullptr with *error when it cannot.
    static std::unique_ptr<PageServer> Listen(const QHostAddress& address, uint16_t port, const PageLimits& limits,
                                              QString* error);
    // Makes the routes on the page thread, where they stay, and starts
    // serving; false with *error when the routes cannot be made.
    bool Serve(const RoutesMaker& makeRoutes, QString* error);

    uint16_t Port() const { return port_; }
    int OpenConnections() const;

private:
    struct Running;
    explicit PageServer(std::unique_ptr<Running> running, uint16_t port);

    std::unique_ptr<Running> running_;
    std::thread thread_;
    uint16_t port_;
};

}  // namespace quandrelo::server
