// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

struct sockaddr_storage;

namespace quandrelo::server {

// How many records one player may send: on average PerSecond a second, with
// bursts of up to Burst. PerSecond 0 lifts the limit.
struct SenderRate {
    double PerSecond = 1;
    double Burst = 10;
};

// What the whole server takes a second, whoever sends: game records played
// again, and checked games handed on to be stored. A replay of the longest
// game on the largest board costs about a millisecond, so the replays bound
// the work to well under half of one core; the stored games bound what a
// flood from many addresses can put in the lists. Refusals past them are
// counted by reason like every other. PerSecond 0 lifts either.
struct ServerRates {
    SenderRate Replays{400, 400};
    SenderRate CheckedGames{50, 200};
};
inline constexpr int kReplaysPerCheckedGame = 8;
// The bounds for `gamesPerSecond` checked games, in the proportions above.
inline ServerRates ServerRatesFor(double gamesPerSecond) {
    return {{gamesPerSecond * kReplaysPerCheckedGame, gamesPerSecond * kReplaysPerCheckedGame},
            {gamesPerSecond, gamesPerSecond * 4}};
}

// A token bucket: Burst at most, refilled at PerSecond.
class TokenBucket {
public:
    TokenBucket(SenderRate rate, int64_t nowMs) : tokens_(rate.Burst), lastMs_(nowMs) {}
    // Refills and spends one if there is one; always true when the rate is 0.
    bool Take(SenderRate rate, int64_t nowMs);
    void Refill(SenderRate rate, int64_t nowMs);
    bool HasOne() const { return tokens_ >= 1; }
    void SpendOne() { tokens_ -= 1; }
    int64_t LastMs() const { return lastMs_; }

private:
    double tokens_;
    int64_t lastMs_;
};

// Token buckets per sender, kept in memory only: each server process counts
// what reaches it. A sender is a player at an address: the address an IPv4
// one, or an IPv6 /64 (what one machine is usually given, so that it cannot
// step round the limit by changing its address), the player told apart by
// the key or name the record carries. Players behind one address (a club
// behind one NAT) each have their own allowance, and the address as a whole
// kPlayersPerAddress times one player's, so that a sender changing names
// gains no more than that. Only records that read as records reach the
// limit: junk spends nobody's allowance.
//
// Buckets that have filled up again are forgotten. The table is bounded:
// once it holds kMostSenders, senders it does not know share one bucket of
// one address's allowance, so a flood from forged addresses can neither make
// it grow without end nor push a known sender out and so refill its bucket.
class SenderLimit {
public:
    explicit SenderLimit(SenderRate rate);

    // Whether one more record from `player` at `from` is within the limit,
    // spending it if so; a refused record spends nothing.
    bool Admit(const sockaddr_storage& from, std::string_view player, int64_t nowMs);
    std::size_t SendersKnown() const { return buckets_.size(); }

    static constexpr std::size_t kMostSenders = 100'000;
    static constexpr int kPlayersPerAddress = 20;

    struct Key {
        uint64_t Network = 0;
        uint64_t Player = 0;  // 0: the address as a whole
        bool Ipv4 = false;
        bool operator==(const Key&) const = default;
    };

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    TokenBucket* Find(const Key& key, SenderRate rate, int64_t nowMs);
    void Forget(int64_t nowMs);

    SenderRate player_;
    SenderRate address_;
    int64_t fullAfterMs_;
    std::unordered_map<Key, TokenBucket, KeyHash> buckets_;
    TokenBucket strangers_;
    int64_t lastSweepMs_ = 0;
};

}  // namespace quandrelo::server
