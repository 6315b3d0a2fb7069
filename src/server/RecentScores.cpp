// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/RecentScores.h"

#include <functional>

namespace quandrelo::server {

namespace {

// Mixes the two hashes into one 64-bit key; multiplying the sender's hash before the XOR means a
// sender and record swapped do not cancel out the way a plain XOR of the two hashes would.
uint64_t Key(std::string_view sender, std::string_view record) {
    const std::hash<std::string_view> hash;
    return hash(sender) * 0x9E3779B97F4A7C15ULL ^ hash(record);
}

}  // namespace

void RecentScores::Age(int64_t nowMs) {
    // Within a generation nothing moves. Example: a generation started at 0 and Age is called at
    // 7000; the old current becomes previous. If it is called at 12000 instead, both generations
    // are too old, so both are emptied.
    if (nowMs - generationStartMs_ < kGenerationMs) return;
    if (nowMs - generationStartMs_ < 2 * kGenerationMs) previous_.swap(current_);
    else previous_.clear();
    current_.clear();
    generationStartMs_ = nowMs;
}

void RecentScores::Remember(std::string_view sender, std::string_view record, int64_t nowMs) {
    Age(nowMs);
    // A full generation takes no more scores until the next one starts.
    if (current_.size() < kMostPerGeneration) current_.insert(Key(sender, record));
}

bool RecentScores::Forget(std::string_view sender, std::string_view record, int64_t nowMs) {
    Age(nowMs);
    const uint64_t key = Key(sender, record);
    // Both generations are searched, since the score may have been remembered in either one.
    return current_.erase(key) + previous_.erase(key) > 0;
}

}  // namespace quandrelo::server
