// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace quandrelo {

struct HighScoreEntry {
    std::string Name = "---";
    int32_t Score = 0;
    // The code of the board the score was made on; empty for an entry stored
    // before codes were kept, which counts as a board of its own.
    std::string BoardCode;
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

    // The rank a final score on board `code` would take, or 0 when it does
    // not enter: a score enters only when strictly greater than a rank's
    // score, so ties stay below, and a board keeps one place in a table, so
    // a replay must beat that board's own entry, which an equal score does not.
    int RankFor(int32_t score, int size, std::string_view code) const {
        if (const int kept = RankOfBoard(code, size); kept != 0 && At(kept, size).Score >= score) return 0;
        for (int rank = 1; rank <= kRanks; ++rank)
            if (At(rank, size).Score < score) return rank;
        return 0;
    }

    bool Qualifies(int32_t score, int size, std::string_view code) const { return RankFor(score, size, code) != 0; }

    // Puts `entry` at `rank` (from RankFor). The board's own entry, which
    // stands below it, gives up its place; otherwise rank 10 is lost.
    void Enter(int rank, int size, HighScoreEntry entry) {
        const int kept = RankOfBoard(entry.BoardCode, size);
        for (int below = (kept != 0 ? kept : kRanks) - 1; below >= rank; --below) At(below + 1, size) = At(below, size);
        At(rank, size) = std::move(entry);
    }

    void Reset() { entries_ = {}; }

    bool operator==(const HighScoreTable&) const = default;

private:
    // The rank of the entry made on board `code`, or 0.
    int RankOfBoard(std::string_view code, int size) const {
        if (code.empty()) return 0;
        for (int rank = 1; rank <= kRanks; ++rank)
            if (At(rank, size).BoardCode == code) return rank;
        return 0;
    }

    std::array<std::array<HighScoreEntry, kRanks>, kSizes> entries_{};
};

}  // namespace quandrelo
