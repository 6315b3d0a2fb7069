// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

#include "game/LifetimeCounters.h"

namespace quandrelo {

// The ratios and averages of the statistics window. Every quotient is worked
// out in whole numbers, so the shown tenth is the nearest one to the exact
// quotient; a quotient exactly halfway between two tenths is rounded away from
// zero (1 of 8 games shows "12.5%", 1 block in 20 clicks "0.1"). A zero
// divisor shows zero.

// numerator / denominator as a percentage with one decimal: 2 of 3 gives "66.7%".
QString FormatPercent(int64_t numerator, int64_t denominator);
// numerator / denominator with one decimal: 7 / 2 gives "3.5".
QString FormatTenths(int64_t numerator, int64_t denominator);
// numerator / denominator taken down to the next whole number: -5 / 2 gives "-3".
QString FormatWholeQuotient(int64_t numerator, int64_t denominator);

// Every value label of the statistics window, as text.
struct StatisticsFigures {
    QString GamesStarted, GamesFinished, GamesWon, GamesLost, BlocksCleared, TimesCleared, LongStreak, BlocksLeft,
        TotalScore, StartFinish, WinLoss, AverageGame, AverageStreak, AverageLeft;
};
StatisticsFigures ComputeFigures(const LifetimeCounters& counters);

}  // namespace quandrelo
