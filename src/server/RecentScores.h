#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace quandrelo::server {

// The scores read in the last few seconds, by sender and record, so that a
// game record can tell whether the score its game sent just before it came
// here: only then is there a score for it to replace. Kept as hashes in two
// generations of a few seconds each, each bounded: a score forgotten early,
// or a hash shared by chance, only costs a look in the database.
class RecentScores {
public:
    static constexpr int64_t kGenerationMs = 5'000;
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
