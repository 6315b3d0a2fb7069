// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/SenderLimit.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace quandrelo::server {

namespace {

// How often Admit sweeps out forgotten buckets: at most one pass over the whole table every ten
// seconds of the caller's clock, not one pass per record.
constexpr int64_t kSweepEveryMs = 10'000;

// IPv4 addresses, plain or mapped into IPv6, as themselves; IPv6 by their
// first 64 bits, all of them.
SenderLimit::Key AddressKey(const sockaddr_storage& from) {
    // Any other address family leaves this zero key with Ipv4 false, so all such senders share one
    // address bucket.
    SenderLimit::Key key;
    if (from.ss_family == AF_INET) {
        key.Ipv4 = true;
        key.Network = reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr;
    } else if (from.ss_family == AF_INET6) {
        const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
        // The last four bytes of a mapped address are copied in the same network byte order as
        // sin_addr, so ::ffff:a.b.c.d and a.b.c.d give one key and share one allowance.
        if (IN6_IS_ADDR_V4MAPPED(&address)) {
            uint32_t v4 = 0;
            std::memcpy(&v4, &address.s6_addr[12], sizeof v4);
            key.Ipv4 = true;
            key.Network = v4;
        } else {
            // Only the first eight bytes are copied, so every address in one /64 yields the same
            // Network.
            std::memcpy(&key.Network, address.s6_addr, sizeof key.Network);
        }
    }
    return key;
}

SenderRate Times(SenderRate rate, int factor) { return {rate.PerSecond * factor, rate.Burst * factor}; }

}  // namespace

void TokenBucket::Refill(SenderRate rate, int64_t nowMs) {
    // A clock that went backwards refills nothing rather than draining tokens. For example, 3
    // tokens, 500 ms later, at 1 a second give 3.5, capped at Burst.
    const double refill = static_cast<double>(std::max<int64_t>(0, nowMs - lastMs_)) / 1000 * rate.PerSecond;
    tokens_ = std::min(rate.Burst, tokens_ + refill);
    // lastMs_ never moves back, so a late-arriving earlier timestamp cannot count the same
    // interval twice.
    lastMs_ = std::max(lastMs_, nowMs);
}

bool TokenBucket::Take(SenderRate rate, int64_t nowMs) {
    if (rate.PerSecond <= 0) return true;
    Refill(rate, nowMs);
    if (!HasOne()) return false;
    SpendOne();
    return true;
}

std::size_t SenderLimit::KeyHash::operator()(const Key& key) const {
    // Ipv4 is mixed in so that an IPv4 address and an IPv6 prefix with the same Network value hash
    // apart; equality still compares all three fields.
    return std::hash<uint64_t>{}(key.Network * 0x9E3779B97F4A7C15ULL ^ key.Player ^ (key.Ipv4 ? 0x5555 : 0));
}

SenderLimit::SenderLimit(SenderRate rate)
    : player_(rate),
      address_(Times(rate, kPlayersPerAddress)),
      fullAfterMs_(rate.PerSecond > 0 ? static_cast<int64_t>(rate.Burst / rate.PerSecond * 1000) + 1 : 0),
      strangers_(address_, 0) {}

TokenBucket* SenderLimit::Find(const Key& key, SenderRate rate, int64_t nowMs) {
    if (const auto found = buckets_.find(key); found != buckets_.end()) {
        found->second.Refill(rate, nowMs);
        return &found->second;
    }
    // A new key is refused rather than given room, so no known sender is evicted.
    if (buckets_.size() >= kMostSenders) return nullptr;
    return &buckets_.try_emplace(key, rate, nowMs).first->second;
}

bool SenderLimit::Admit(const sockaddr_storage& from, std::string_view player, int64_t nowMs) {
    if (player_.PerSecond <= 0) return true;
    if (nowMs - lastSweepMs_ >= kSweepEveryMs) Forget(nowMs);
    Key addressKey = AddressKey(from);
    Key playerKey = addressKey;
    // Setting the low bit keeps Player nonzero, so a player key never equals its address key,
    // whose Player is 0.
    playerKey.Player = std::hash<std::string_view>{}(player) | 1;
    TokenBucket* address = Find(addressKey, address_, nowMs);
    TokenBucket* own = address ? Find(playerKey, player_, nowMs) : nullptr;
    if (!address || !own) {
        // A flood of addresses has filled the table: those it does not know
        // share one bucket, and no known sender is pushed out of it.
        return strangers_.Take(address_, nowMs);
    }
    // Both buckets are checked before either is spent, so a refusal by one leaves the other
    // untouched.
    if (!address->HasOne() || !own->HasOne()) return false;
    address->SpendOne();
    own->SpendOne();
    return true;
}

void SenderLimit::Forget(int64_t nowMs) {
    lastSweepMs_ = nowMs;
    std::erase_if(buckets_, [&](const auto& entry) { return nowMs - entry.second.LastMs() >= fullAfterMs_; });
}

}  // namespace quandrelo::server
