// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ServerAddressCache.h"

#include "online/NameLookup.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>

namespace quandrelo {

namespace {

using Clock = std::chrono::steady_clock;

// A name that resolved stays good for a while; one that did not is asked
// again soon, so a network that comes back is noticed.
constexpr auto kAnswerKeptFor = std::chrono::minutes(10);
constexpr auto kFailureKeptFor = std::chrono::seconds(30);

// The competition server listens on IPv4 unless told otherwise, and a name
// like "localhost" often gives both kinds: IPv4 goes first.
std::vector<NetworkAddress> Ordered(std::vector<NetworkAddress> addresses) {
    std::stable_partition(addresses.begin(), addresses.end(), [](const NetworkAddress& address) {
        return address.family() == NetworkAddress::Family::IPv4;
    });
    return addresses;
}

}  // namespace

// What lookups answer into. Lookups may answer after the cache is gone; they
// hold this only weakly.
struct ServerAddressCache::Shared {
    QString host;                      // the name the entry is for
    std::vector<NetworkAddress> addresses;  // empty: the name did not resolve
    std::optional<Clock::time_point> answeredAt;
    bool lookupPending = false;
    uint64_t generation = 0;           // answers to an older question are dropped
    QEventLoop* waiting = nullptr;     // set while AddressOf waits
};

ServerAddressCache::ServerAddressCache(LookupStarter lookup, std::chrono::milliseconds answerBound)
    : answerBound_(answerBound), shared_(std::make_shared<Shared>()) {
    if (lookup) {
        lookup_ = std::move(lookup);
        return;
    }
    ownLookup_ = std::make_unique<NameLookup>();
    lookup_ = [names = ownLookup_.get()](const QString& host, NameLookup::Answer answer) {
        names->LookUp(host, std::move(answer));
    };
}

ServerAddressCache::~ServerAddressCache() = default;

bool ServerAddressCache::HasFreshAnswerFor(const QString& host) const {
    if (shared_->host != host || !shared_->answeredAt) return false;
    const auto age = Clock::now() - *shared_->answeredAt;
    return age < (shared_->addresses.empty() ? Clock::duration(kFailureKeptFor) : Clock::duration(kAnswerKeptFor));
}

void ServerAddressCache::StartLookup(const QString& host) {
    if (shared_->host != host) {
        shared_->host = host;
        shared_->addresses.clear();
        shared_->answeredAt.reset();
    } else if (shared_->lookupPending) {
        return;
    }
    shared_->lookupPending = true;
    const uint64_t generation = ++shared_->generation;
    std::weak_ptr<Shared> weak = shared_;
    lookup_(host, [weak, generation](const std::vector<NetworkAddress>& addresses) {
        const auto shared = weak.lock();
        if (!shared || shared->generation != generation) return;
        shared->lookupPending = false;
        // A refresh that fails keeps an earlier good answer: the name server
        // being away for a moment does not move the competition server.
        if (!addresses.empty() || shared->addresses.empty()) shared->addresses = Ordered(addresses);
        shared->answeredAt = Clock::now();
        if (shared->waiting) shared->waiting->quit();
    });
}

void ServerAddressCache::ResolveAhead(const QString& host) {
    if (host.isEmpty() || NetworkAddress::FromLiteral(host)) return;
    if (!HasFreshAnswerFor(host)) StartLookup(host);
}

std::optional<NetworkAddress> ServerAddressCache::AddressOf(const QString& host, QString* error) {
    const auto fail = [error](const QString& reason) -> std::optional<NetworkAddress> {
        if (error) *error = reason;
        return std::nullopt;
    };
    if (host.isEmpty()) return fail(QStringLiteral("no competition server is set"));
    if (const auto literal = NetworkAddress::FromLiteral(host)) return literal;

    if (!HasFreshAnswerFor(host)) {
        StartLookup(host);
        if (shared_->lookupPending) {
            // Wait for the answer, but never long, and take no input meanwhile:
            // the game is in the middle of ending.
            QEventLoop loop;
            QTimer::singleShot(answerBound_, &loop, &QEventLoop::quit);
            shared_->waiting = &loop;
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            shared_->waiting = nullptr;
        }
    }
    if (shared_->host == host && !shared_->addresses.empty()) return shared_->addresses.front();
    if (shared_->lookupPending) return fail(QStringLiteral("the name \"%1\" did not resolve in time").arg(host));
    return fail(QStringLiteral("the name \"%1\" does not resolve").arg(host));
}

}  // namespace quandrelo
