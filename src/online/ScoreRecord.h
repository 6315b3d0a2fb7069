// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/RecordFormat.h"

#include <QByteArray>
#include <cstdint>
#include <string_view>

namespace quandrelo {

// The fixed-width text the competition server reads, column by column:
// the size digit, the online name in 20 columns, the address in 50 and the
// score in ten digits, kScoreRecordLength in all, with no separator or line end.

// Builds the record as the bytes that go out. The texts are UTF-8; each of
// their characters becomes one Latin-1 byte, and a character Latin-1 cannot
// hold, or a control character (which would break the server's columns),
// becomes "?". Longer texts are cut, shorter ones padded with blanks.
QByteArray BuildScoreRecord(int sizeOption, std::string_view onlineUserName, std::string_view email, int32_t score);

}  // namespace quandrelo
