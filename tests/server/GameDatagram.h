// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace quandrelo::testing {

// A score record made the way the game makes it: 81 blanks, then the size
// digit from column 1, the first 20 characters of the name from column 2, the
// first 50 of the address from column 22 and the score as ten digits from
// column 72; each character one Latin-1 byte.
inline QByteArray GameDatagram(int size, const QString& name, const QString& email, int64_t score) {
    QByteArray record(81, ' ');
    auto put = [&record](int column, const QByteArray& text) {
        record.replace(column - 1, text.size(), text);
    };
    put(1, QByteArray::number(size));
    put(2, name.left(20).toLatin1());
    put(22, email.left(50).toLatin1());
    put(72, QByteArray::number(static_cast<qlonglong>(score)).rightJustified(10, '0'));
    return record;
}

}  // namespace quandrelo::testing
