// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace quandrelo {

// Splits a text file into lines: CR LF or a lone CR ends a line, a lone LF
// stays part of its line, and a last line without an ending still counts.
// Each line is read as UTF-8, or as Latin-1 when it is not valid UTF-8.
QStringList SplitTextLines(QByteArrayView bytes);

}  // namespace quandrelo
