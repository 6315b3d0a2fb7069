// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/TextLines.h"

namespace quandrelo {

namespace {

// Only space and tab count as blanks; any other white space makes the line not a number.
bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

int32_t TextColorFromAuthorLines(const QStringList& lines) {
    if (lines.size() < 3) return kWhiteTextColor;
    QStringView number(lines[2]);
    while (!number.isEmpty() && IsBlank(number.front())) number = number.sliced(1);
    while (!number.isEmpty() && IsBlank(number.back())) number.chop(1);
    if (number.isEmpty()) return kWhiteTextColor;
    int64_t value = 0;
    for (QChar c : number) {
        if (c < u'0' || c > u'9') return kWhiteTextColor;
        value = value * 10 + (c.unicode() - u'0');
        // The loop stops once the value passes white, so the 64-bit value never overflows however
        // many digits follow. "007" gives 7, while "+7" or "-7" gives white.
        if (value > kWhiteTextColor) return kWhiteTextColor;
    }
    return static_cast<int32_t>(value);
}

}  // namespace quandrelo
