// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace quandrelo {

struct HighScoreEntry {
    std::string Name = "---";
    int32_t Score = 0;
    bool operator==(const HighScoreEntry&) const = default;
};

// Ten ranks for each of the five board sizes. Rank 1 is the best; within a
// size the scores never rise from one rank to the next.
class HighScoreTable {
public:
    static constexpr int kRanks = 10;
    static constexpr int kSizes = 5;

    // rank 1..10, size 1..5
    HighScoreEntry& At(int rank, int size) { return entries_[static_cast<size_t>(size - 1)][static_cast<size_t>(rank - 1)]; }
    const HighScoreEntry& At(int rank, int size) const { return entries_[static_cast<size_t>(size - 1)][static_cast<size_t>(rank - 1)]; }

    // The rank a final score would take, or 0 when it does not enter: a score
    // enters only when strictly greater than a rank's score, so ties stay below.
    int RankFor(int32_t score, int size) const {
        for (int rank = 1; rank <= kRanks; ++rank)
            if (At(rank, size).Score < score) return rank;
        return 0;
    }

    bool Qualifies(int32_t score, int size) const { return RankFor(score, size) != 0; }

    // Moves the entries from `rank` down by one (losing rank 10) and puts `entry` there.
    void Place(int rank, int size, HighScoreEntry entry) {
        for (int below = kRanks - 1; below >= rank; --below) At(below + 1, size) = At(below, size);
        At(rank, size) = std::move(entry);
    }

    void Reset() { entries_ = {}; }

    bool operator==(const HighScoreTable&) const = default;

private:
    std::array<std::array<HighScoreEntry, kRanks>, kSizes> entries_{};
};

}  // namespace quandrelo
