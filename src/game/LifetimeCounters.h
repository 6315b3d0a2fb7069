// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace quandrelo {

// Adds without overflowing: a player with a long history must never wrap a
// counter round to a negative number (or into undefined behaviour).
template <typename T>
constexpr T SaturatingAdd(T value, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(value) + amount;
    if (sum > std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
    if (sum < std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
    return static_cast<T>(sum);
}

// Lifetime statistics: raised by the game, shown and reset by the statistics
// window, stored with the settings.
struct LifetimeCounters {
    int32_t GamesStarted = 0;
    int32_t GamesCompleted = 0;
    int32_t GamesWon = 0;
    int32_t BlocksCleared = 0;
    int32_t ClearTimes = 0;
    int16_t LongestStreak = 0;
    int32_t BlocksLeft = 0;
    int32_t TotalGameScore = 0;

    bool operator==(const LifetimeCounters&) const = default;
};

// Clears every counter. A game on the board counts as started: it is the
// first game of the new statistics.
inline void ResetStatistics(LifetimeCounters& counters, bool gameInProgress) {
    counters = LifetimeCounters{};
    counters.GamesStarted = gameInProgress ? 1 : 0;
}

}  // namespace quandrelo
