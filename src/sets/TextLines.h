// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdint>

#include "look/DialogLook.h"
#include "sets/TextFileLines.h"

namespace quandrelo {

// The board's text colour from author.txt's lines: line 3 as a decimal
// number, blanks around it allowed. Fewer than three lines, a third line that
// is not a plain decimal number, or a number above 16777215 give white.
int32_t TextColorFromAuthorLines(const QStringList& lines);

}  // namespace quandrelo
