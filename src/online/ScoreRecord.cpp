// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/ScoreRecord.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace quandrelo {

namespace {

constexpr int kNameColumn = 1;  // counted from 0
constexpr int kNameWidth = 20;
constexpr int kEmailColumn = 21;
constexpr int kEmailWidth = 50;
constexpr int kScoreColumn = 71;
constexpr int kScoreWidth = 10;

char ToRecordByte(char32_t character) {
    const bool control = character < 0x20 || (character >= 0x7F && character <= 0x9F);
    if (control || character > 0xFF) return '?';
    return static_cast<char>(static_cast<unsigned char>(character));
}

// Writes the first `width` characters of `text` from `column`; the rest of
// the field keeps its blanks. Characters are whole code points, so a name
// written in any script is cut between characters, never inside one.
void Place(QByteArray& record, int column, int width, std::string_view text) {
    const QList<uint> characters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4();
    const int count = std::min(width, static_cast<int>(characters.size()));
    for (int i = 0; i < count; ++i) record[column + i] = ToRecordByte(characters[i]);
}

}  // namespace

QByteArray BuildScoreRecord(int sizeOption, std::string_view onlineUserName, std::string_view email, int32_t score) {
    QByteArray record(static_cast<qsizetype>(kScoreRecordLength), ' ');
    // Only scores above zero are sent; the digits show the magnitude so that
    // the field keeps its width whatever it is given.
    const QByteArray digits = QByteArray::number(std::abs(static_cast<int64_t>(score))).rightJustified(kScoreWidth, '0');
    record.replace(kScoreColumn, kScoreWidth, digits.right(kScoreWidth));
    const QByteArray size = QByteArray::number(sizeOption);
    record[0] = size.size() == 1 ? size[0] : '?';
    Place(record, kNameColumn, kNameWidth, onlineUserName);
    Place(record, kEmailColumn, kEmailWidth, email);
    return record;
}

}  // namespace quandrelo
