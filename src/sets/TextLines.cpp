#include "sets/TextLines.h"

#include <QStringDecoder>

namespace quandrelo {

namespace {

QString DecodeLine(QByteArrayView line) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

QStringList SplitTextLines(QByteArrayView bytes) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') continue;
        lines.append(DecodeLine(bytes.sliced(start, i - start)));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append(DecodeLine(bytes.sliced(start)));
    return lines;
}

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
        if (value > kWhiteTextColor) return kWhiteTextColor;
    }
    return static_cast<int32_t>(value);
}

}  // namespace quandrelo
