// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsText.h"

#include <QStringDecoder>

namespace quandrelo {

namespace {
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
}

bool IsSettingsText(QStringView text, const IniDocument& parsed) {
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // Tab, LF, CR, FF and VT are allowed. The first other control character, such as a NUL,
        // hands the decision to ReadsAsSectionsAndKeys.
        if (code < 0x20 && code != u'\t' && code != u'\n' && code != u'\r' && code != u'\f' && code != u'\v')
            return parsed.ReadsAsSectionsAndKeys();
    }
    return true;
}

SettingsText DecodeSettingsText(QByteArrayView bytes) {
    SettingsText decoded;
    // The mark is stripped and noted so that EncodeSettingsText can put it back on saving.
    if (bytes.startsWith(kByteOrderMark)) {
        bytes = bytes.sliced(kByteOrderMark.size());
        decoded.byteOrderMark = true;
    }
    // A second mark is text of the file's own and must come back on saving.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    decoded.text = utf8(bytes);
    // Any invalid UTF-8 sequence makes the whole file read as Latin-1, one character per byte.
    if (utf8.hasError()) decoded.text = QString::fromLatin1(bytes);
    return decoded;
}

QByteArray EncodeSettingsText(const QString& text, bool byteOrderMark) {
    QByteArray bytes = text.toUtf8();
    // Only one mark is added, matching the one stripped on reading.
    if (byteOrderMark) bytes.prepend(kByteOrderMark.data(), kByteOrderMark.size());
    return bytes;
}

}  // namespace quandrelo
