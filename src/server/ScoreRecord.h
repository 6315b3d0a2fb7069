// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/RecordFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quandrelo::server {

// One score as the game reports it: a record of fixed columns, kScoreRecordLength bytes.
//   1       size digit, 1 to 5
//   2-21    online name, blank-filled
//   22-71   e-mail address, blank-filled
//   72-81   score, ten digits with leading zeros
// Name and address are Latin-1 bytes without their trailing blanks.
struct ScoreRecord {
    int Size = 0;
    std::string Name;
    std::string Email;
    int64_t Score = 0;
};

constexpr std::size_t kNameWidth = 20;
constexpr std::size_t kEmailWidth = 50;
constexpr std::size_t kScoreDigits = 10;
// The game keeps scores in a signed 32-bit counter and sends only positive ones.
constexpr int64_t kLargestScore = 2'147'483'647;

// Why a datagram was not taken; the drop counters are kept per reason.
enum class RecordFault {
    WrongLength,
    BadSizeDigit,
    UnprintableText,
    BadScoreDigits,
    ScoreOutOfRange,
    ScoreAboveRules,
};

struct ParsedRecord {
    std::optional<ScoreRecord> Record;
    RecordFault Fault = RecordFault::WrongLength;  // meaningful only without a record
};

// Checks every column strictly; anything the game could not have sent is
// refused, a score no game of its size can reach included.
ParsedRecord ParseScoreRecord(std::string_view datagram);

// The most a game of the size could score under the rules: every cell
// cleared in one group, the largest complete bonus and every one-bomb left,
// over three to seven block types.
int64_t LargestPossibleScore(int sizeOption);

const char* DescribeFault(RecordFault fault);

}  // namespace quandrelo::server
