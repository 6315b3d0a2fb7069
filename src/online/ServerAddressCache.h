// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "online/NetworkAddress.h"

namespace quandrelo {

class NameLookup;

// Keeps the competition server's address ready before a game ends. Asking a
// name server can take seconds, and the end of a game must not freeze the
// window for that: names are looked up ahead (at start, at each activation
// of the main window) and the answer is kept; when a game ends without one,
// the wait for it is bounded and running out of time counts as failing.
class ServerAddressCache {
public:
    // Starts looking `host` up and returns at once; `answer` is called later
    // with its addresses (none when the name cannot be resolved).
    using LookupStarter =
        std::function<void(const QString& host, std::function<void(const std::vector<NetworkAddress>&)> answer)>;

    // The default asks the system's resolver (NameLookup).
    explicit ServerAddressCache(LookupStarter lookup = {},
                                std::chrono::milliseconds answerBound = std::chrono::milliseconds(400));
    ~ServerAddressCache();
    ServerAddressCache(const ServerAddressCache&) = delete;
    ServerAddressCache& operator=(const ServerAddressCache&) = delete;

    // Looks `host` up unless a fresh answer is kept or a lookup is under way.
    void ResolveAhead(const QString& host);

    // The address to send to: a literal address as it is, otherwise the kept
    // answer, waiting at most the bound for one. Without an address, `error`
    // says why.
    std::optional<NetworkAddress> AddressOf(const QString& host, QString* error);

private:
    struct Shared;
    void StartLookup(const QString& host);
    bool HasFreshAnswerFor(const QString& host) const;

    std::unique_ptr<NameLookup> ownLookup_;  // when no lookup was given
    LookupStarter lookup_;
    std::chrono::milliseconds answerBound_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace quandrelo
