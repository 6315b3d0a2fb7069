#include "server/SenderLimit.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace quandrelo::server {

namespace {

constexpr int64_t kSweepEveryMs = 10'000;

// IPv4 addresses (plain or mapped into IPv6) as themselves with a marker bit
// no IPv6 /64 of the global unicast range has; IPv6 by their first 64 bits.
uint64_t SenderKey(const sockaddr_storage& from) {
    if (from.ss_family == AF_INET) {
        return (uint64_t{1} << 63) | reinterpret_cast<const sockaddr_in&>(from).sin_addr.s_addr;
    }
    if (from.ss_family == AF_INET6) {
        const in6_addr& address = reinterpret_cast<const sockaddr_in6&>(from).sin6_addr;
        uint32_t v4 = 0;
        if (IN6_IS_ADDR_V4MAPPED(&address)) {
            std::memcpy(&v4, &address.s6_addr[12], sizeof v4);
            return (uint64_t{1} << 63) | v4;
        }
        uint64_t prefix = 0;
        std::memcpy(&prefix, address.s6_addr, sizeof prefix);
        return prefix & ~(uint64_t{1} << 63);
    }
    return 0;
}

}  // namespace

SenderLimit::SenderLimit(SenderRate rate)
    : rate_(rate),
      fullAfterMs_(rate.PerSecond > 0 ? static_cast<int64_t>(rate.Burst / rate.PerSecond * 1000) + 1 : 0) {}

bool SenderLimit::Admit(const sockaddr_storage& from, int64_t nowMs) {
    if (rate_.PerSecond <= 0) return true;
    if (nowMs - lastSweepMs_ >= kSweepEveryMs) Forget(nowMs);
    // More senders at once than any real competition has: forged addresses.
    // Starting afresh forgets them all rather than grow.
    if (buckets_.size() >= kMostSenders) buckets_.clear();
    auto [found, added] = buckets_.try_emplace(SenderKey(from), Bucket{rate_.Burst, nowMs});
    Bucket& bucket = found->second;
    if (!added) {
        const double refill = static_cast<double>(std::max<int64_t>(0, nowMs - bucket.LastMs)) / 1000 * rate_.PerSecond;
        bucket.Tokens = std::min(rate_.Burst, bucket.Tokens + refill);
        bucket.LastMs = nowMs;
    }
    if (bucket.Tokens < 1) return false;
    bucket.Tokens -= 1;
    return true;
}

void SenderLimit::Forget(int64_t nowMs) {
    lastSweepMs_ = nowMs;
    std::erase_if(buckets_, [&](const auto& entry) { return nowMs - entry.second.LastMs >= fullAfterMs_; });
}

}  // namespace quandrelo::server
