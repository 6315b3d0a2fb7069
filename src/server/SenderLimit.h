#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct sockaddr_storage;

namespace quandrelo::server {

// How many records one sender may send: on average PerSecond a second, with
// bursts of up to Burst. PerSecond 0 lifts the limit.
struct SenderRate {
    double PerSecond = 1;
    double Burst = 10;
};

// A token bucket per sender: an IPv4 address, or an IPv6 /64 (what one
// machine is usually given, so that it cannot step round the limit by
// changing its address). Kept in memory only: each server process counts
// what reaches it. Buckets that have filled up again are forgotten, and the
// whole table is bounded, so a flood from forged addresses cannot make it grow
// without end.
class SenderLimit {
public:
    explicit SenderLimit(SenderRate rate);

    // Whether one more record from `from` is within the limit, spending it if so.
    bool Admit(const sockaddr_storage& from, int64_t nowMs);
    std::size_t SendersKnown() const { return buckets_.size(); }

    static constexpr std::size_t kMostSenders = 100'000;

private:
    struct Bucket {
        double Tokens = 0;
        int64_t LastMs = 0;
    };
    void Forget(int64_t nowMs);

    SenderRate rate_;
    int64_t fullAfterMs_;
    std::unordered_map<uint64_t, Bucket> buckets_;
    int64_t lastSweepMs_ = 0;
};

}  // namespace quandrelo::server
