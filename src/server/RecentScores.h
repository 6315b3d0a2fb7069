// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace quandrelo::server {

// How long before its game record a score counts as the one its game sent
// "just before": the game sends both at once, so this only has to cover a
// busy network and a busy server.
inline constexpr int64_t kJustBeforeMs = 10'000;

// The scores read in the last few seconds, by sender and record, so that a
// game record can tell whether the score its game sent just before it came
// here: only then is there a score for it to replace. Kept as hashes in two
// generations of half kJustBeforeMs each, each bounded: a score is
// remembered for at least half the window and at most all of it, and one
// forgotten early, or a hash shared by chance, only costs a look in the database.
class RecentScores {
public:
    static constexpr int64_t kGenerationMs = kJustBeforeMs / 2;
    static constexpr std::size_t kMostPerGeneration = 200'000;

    void Remember(std::string_view sender, std::string_view record, int64_t nowMs);
    // Whether that score was read within the last one to two generations; forgets it.
    bool Forget(std::string_view sender, std::string_view record, int64_t nowMs);

private:
    void Age(int64_t nowMs);

    std::unordered_set<uint64_t> current_, previous_;
    int64_t generationStartMs_ = 0;
};

}  // namespace quandrelo::server
