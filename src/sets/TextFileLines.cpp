// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/TextFileLines.h"

#include <QStringDecoder>

namespace quandrelo {

namespace {

QString DecodeLine(QByteArrayView line) {
    // A fresh stateless decoder for each line means one bad line cannot spoil the next; any
    // invalid byte turns the whole line to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

}  // namespace

QStringList SplitTextLines(QByteArrayView bytes) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') continue;
        lines.append(DecodeLine(bytes.sliced(start, i - start)));
        // CR LF counts as one ending: "a\r\nb\nc" gives "a" and "b\nc", and a final "\r" adds no
        // empty line.
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append(DecodeLine(bytes.sliced(start)));
    return lines;
}

}  // namespace quandrelo
