// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/PageServer.h"

#include "server/HttpConnection.h"
#include "server/ServerLog.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <future>
#include <unordered_map>
#include <vector>

namespace quandrelo::server {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// After a failed accept the same error would come straight back; wait a little.
constexpr std::chrono::milliseconds kAcceptRetry{250};

}  // namespace

// Everything here but `open` is touched only on the page thread once it runs.
struct PageServer::Running {
    // Stores a copy of the limits, so the caller's PageLimits need not outlive the server.
    explicit Running(const PageLimits& limits) : limits(limits) {}

    void Accept();
    void Accepted(tcp::socket socket);
    void Stop();

    PageLimits limits;
    // The concurrency hint of 1 tells Asio that a single thread runs this context, which holds
    // here: only the page thread calls io.run().
    asio::io_context io{1};
    tcp::acceptor acceptor{io};
    asio::steady_timer retry{io};
    std::unique_ptr<PageRoutes> routes;
    // Weak pointers, so this map keeps no connection alive; it exists so Stop can reach each
    // connection still open. Keys come from nextId and are never reused.
    std::unordered_map<uint64_t, std::weak_ptr<HttpConnection>> live;
    uint64_t nextId = 0;
    // Atomic because OpenConnections reads it from other threads while the page thread changes it.
    std::atomic<int> open{0};
    bool paused = false;  // at the cap: accepting again when a connection ends
    // Set by a failed accept so the problem is reported once per run of failures; the next
    // accepted connection clears it.
    bool failing = false;
    bool stopping = false;
};

// Keeps at most one accept pending. A success re-arms it from Accepted, a failure re-arms it after
// kAcceptRetry, and at the cap it stops asking, so new clients wait in the listen queue until a
// connection's close callback calls Accept again.
void PageServer::Running::Accept() {
    if (stopping) return;
    if (open >= limits.MaxConnections) {
        paused = true;
        return;
    }
    acceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        // Stop closes the acceptor, which ends a pending accept with operation_aborted; neither
        // case may arm a new accept.
        if (stopping || error == asio::error::operation_aborted) return;
        if (!error) return Accepted(std::move(socket));
        if (!failing)
            SayProblem(QString("cannot accept page connections (%1); trying again every %2 ms")
                           .arg(QString::fromStdString(error.message()))
                           .arg(kAcceptRetry.count()));
        failing = true;
        retry.expires_after(kAcceptRetry);
        // A wait cancelled by Stop arrives with an error and so never accepts again.
        retry.async_wait([this](boost::system::error_code waited) {
            if (!waited) Accept();
        });
    });
}

void PageServer::Running::Accepted(tcp::socket socket) {
    failing = false;
    // Counted before the connection exists; its close callback decrements once, so `open` is the
    // number of connections not yet ended.
    ++open;
    const uint64_t id = nextId++;
    // The callback runs when the connection ends and erases only this connection's entry by its
    // id. It resumes accepting only when `paused`, because otherwise Accepted has already left an
    // accept pending and a second would be started.
    auto connection = std::make_shared<HttpConnection>(std::move(socket), limits, *routes, [this, id] {
        live.erase(id);
        --open;
        if (paused && !stopping) {
            paused = false;
            Accept();
        }
    });
    live.emplace(id, connection);
    connection->Start();
    // Re-armed at once; if this connection reached MaxConnections, Accept sets `paused` instead.
    Accept();
}

// Runs on the page thread, posted by the destructor. With the acceptor closed, the retry timer
// cancelled and every live connection cancelled, io.run() returns once the remaining handlers
// finish, and the thread then releases the routes.
void PageServer::Running::Stop() {
    stopping = true;
    boost::system::error_code ignored;
    acceptor.close(ignored);
    retry.cancel();
    // Strong pointers are gathered first, so `live` is not walked while Cancel runs and close
    // callbacks erase from it.
    std::vector<std::shared_ptr<HttpConnection>> connections;
    for (const auto& [id, connection] : live)
        if (auto alive = connection.lock()) connections.push_back(std::move(alive));
    for (const auto& connection : connections) connection->Cancel();
}

PageServer::PageServer(std::unique_ptr<Running> running, uint16_t port) : running_(std::move(running)), port_(port) {}

// Not joinable when Serve never ran or the routes could not be made. Stop is posted rather than
// called because Running's state, apart from `open`, belongs to the page thread.
PageServer::~PageServer() {
    if (!thread_.joinable()) return;
    asio::post(running_->io, [running = running_.get()] { running->Stop(); });
    thread_.join();
}

std::unique_ptr<PageServer> PageServer::Listen(const QHostAddress& address, uint16_t port, const PageLimits& limits,
                                               QString* error) {
    auto running = std::make_unique<Running>(limits);
    boost::system::error_code failed;
    // Each step below runs only while no earlier one failed, so `failed` ends up holding the first
    // error, which goes to *error.
    const auto ip = asio::ip::make_address(address.toString().toStdString(), failed);
    const tcp::endpoint endpoint(ip, port);
    tcp::acceptor& acceptor = running->acceptor;
    if (!failed) acceptor.open(endpoint.protocol(), failed);
    // "::" takes IPv4 clients too.
    if (!failed && ip.is_v6()) acceptor.set_option(asio::ip::v6_only(false), failed);
    if (!failed) acceptor.set_option(tcp::acceptor::reuse_address(true), failed);
    if (!failed) acceptor.bind(endpoint, failed);
    if (!failed) acceptor.listen(asio::socket_base::max_listen_connections, failed);
    if (failed) {
        *error = QString::fromStdString(failed.message());
        return nullptr;
    }
    // With port 0 this is the port the system picked; otherwise it is the port that was asked for.
    const uint16_t bound = acceptor.local_endpoint().port();
    return std::unique_ptr<PageServer>(new PageServer(std::move(running), bound));
}

bool PageServer::Serve(const RoutesMaker& makeRoutes, QString* error) {
    std::promise<bool> made;
    std::future<bool> ready = made.get_future();
    Running& running = *running_;
    // The thread captures Serve's locals by reference. It uses makeRoutes and `made` only up to
    // set_value, and Serve does not return before ready.get() has that value.
    thread_ = std::thread([&running, &makeRoutes, &made, error] {
        running.routes = makeRoutes(error);
        const bool serving = running.routes != nullptr;
        made.set_value(serving);
        if (!serving) return;
        running.Accept();
        running.io.run();
        // The routes' database connection belongs to this thread.
        running.routes.reset();
    });
    // When the routes could not be made, the thread returns right after set_value, so this join
    // finishes promptly and leaves thread_ not joinable for the destructor.
    if (ready.get()) return true;
    thread_.join();
    return false;
}

// An atomic load, so any thread may call it while the page thread serves.
int PageServer::OpenConnections() const { return running_->open; }

}  // namespace quandrelo::server
