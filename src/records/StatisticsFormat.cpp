// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/StatisticsFormat.h"

namespace quandrelo {

namespace {

// numerator / denominator in tenths, halves away from zero. Counters are 32-bit,
// so numerator x 1000 still fits comfortably in 64 bits.
QString FormatScaledTenths(int64_t numerator, int64_t denominator, int64_t scale) {
    // A zero divisor shows "0.0" instead of dividing.
    if (denominator == 0) return QStringLiteral("0.0");
    int64_t scaled = numerator * scale;
    // The sign moves into the numerator so the divisor is positive. For example, 3 / -4 becomes -3
    // / 4.
    if (denominator < 0) {
        scaled = -scaled;
        denominator = -denominator;
    }
    const bool negative = scaled < 0;
    // The magnitude is negated in unsigned arithmetic, so even the most negative int64_t has a
    // magnitude that can be represented.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    const auto divisor = static_cast<uint64_t>(denominator);
    uint64_t tenths = magnitude / divisor;
    // This rounds half away from zero by comparing twice the remainder with the divisor. For 2 of
    // 3 as a percent, 2000 / 3 is 666 remainder 2, and 4 >= 3 gives 667, shown as "66.7".
    if (2 * (magnitude % divisor) >= divisor) ++tenths;
    // The minus sign is added only when something nonzero remains after rounding, so -1 of 10000
    // as a percent shows "0.0", not "-0.0".
    QString text = (negative && tenths != 0) ? QStringLiteral("-") : QString();
    text += QString::number(tenths / 10) + u'.' + QString::number(tenths % 10);
    return text;
}

}  // namespace

QString FormatPercent(int64_t numerator, int64_t denominator) {
    return FormatScaledTenths(numerator, denominator, 1000) + u'%';
}

QString FormatTenths(int64_t numerator, int64_t denominator) { return FormatScaledTenths(numerator, denominator, 10); }

QString FormatWholeQuotient(int64_t numerator, int64_t denominator) {
    if (denominator == 0) return QStringLiteral("0");
    int64_t quotient = numerator / denominator;
    // C++ division truncates toward zero, so when the signs differ and there is a remainder the
    // quotient steps down by one. For -5 / 2 the division gives -2, which becomes -3.
    if (numerator % denominator != 0 && ((numerator < 0) != (denominator < 0))) --quotient;
    return QString::number(quotient);
}

StatisticsFigures ComputeFigures(const LifetimeCounters& c) {
    StatisticsFigures figures;
    figures.GamesStarted = QString::number(c.GamesStarted);
    figures.GamesFinished = QString::number(c.GamesCompleted);
    figures.GamesWon = QString::number(c.GamesWon);
    // The subtraction is done in 64 bits, so a win count above the finished count shows as a
    // negative number instead of wrapping.
    figures.GamesLost = QString::number(static_cast<int64_t>(c.GamesCompleted) - c.GamesWon);
    figures.BlocksCleared = QString::number(c.BlocksCleared);
    figures.TimesCleared = QString::number(c.ClearTimes);
    figures.LongStreak = QString::number(c.LongestStreak);
    figures.BlocksLeft = QString::number(c.BlocksLeft);
    figures.TotalScore = QString::number(c.TotalGameScore);
    // The first ratio is finished games over started games, and the second is won games over
    // finished games.
    figures.StartFinish = FormatPercent(c.GamesCompleted, c.GamesStarted);
    figures.WinLoss = FormatPercent(c.GamesWon, c.GamesCompleted);
    figures.AverageGame = FormatWholeQuotient(c.TotalGameScore, c.GamesCompleted);
    // The average streak is blocks cleared per clearing, and the average left is blocks left per
    // finished game.
    figures.AverageStreak = FormatTenths(c.BlocksCleared, c.ClearTimes);
    figures.AverageLeft = FormatTenths(c.BlocksLeft, c.GamesCompleted);
    return figures;
}

}  // namespace quandrelo
