#pragma once

#include <QByteArrayView>
#include <QStringList>

#include <cstdint>

#include "look/DialogLook.h"

namespace quandrelo {

// Splits a text file into lines: CR LF or a lone CR ends a line, a lone LF
// stays part of its line, and a last line without an ending still counts.
// Each line is read as UTF-8, or as Latin-1 when it is not valid UTF-8.
QStringList SplitTextLines(QByteArrayView bytes);

// The board's text colour from author.txt's lines: line 3 as a decimal
// number, blanks around it allowed. Fewer than three lines, a third line that
// is not a plain decimal number, or a number above 16777215 give white.
int32_t TextColorFromAuthorLines(const QStringList& lines);

}  // namespace quandrelo
