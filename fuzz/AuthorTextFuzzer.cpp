// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a set's author.txt: the lines and the text colour must come
// out without a crash, the colour must be one the board can show, and lines
// written back with CR LF must read back the same.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "sets/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quandrelo;
    const QStringList lines = SplitTextLines(QByteArrayView(data, static_cast<qsizetype>(size)));
    const int32_t colour = TextColorFromAuthorLines(lines);
    if (colour < 0 || colour > kWhiteTextColor) std::abort();

    QByteArray written;
    for (const QString& line : lines) written += line.toUtf8() + "\r\n";
    if (SplitTextLines(written) != lines) std::abort();
    return 0;
}
