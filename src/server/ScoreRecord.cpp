// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ScoreRecord.h"

#include "game/GameResult.h"
#include "game/SizeTable.h"

#include <algorithm>
#include <array>

namespace quandrelo::server {

namespace {

// These are zero-based offsets: the size is at 0, the name at 1 to 20, the address at 21 to 70 and
// the score at 71 to 80. The assert ties the columns to the record's length.
constexpr std::size_t kNameColumn = 1;
constexpr std::size_t kEmailColumn = kNameColumn + kNameWidth;
constexpr std::size_t kScoreColumn = kEmailColumn + kEmailWidth;
static_assert(kScoreColumn + kScoreDigits == kScoreRecordLength);

// Printable Latin-1: the ASCII graphics and blank, and the upper half above the C1 controls.
bool IsPrintableLatin1(unsigned char byte) {
    // This leaves out 0x00 to 0x1F, 0x7F and the C1 range 0x80 to 0x9F.
    return (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An empty or all-blank field gives an empty string. Leading blanks are kept.
std::string WithoutTrailingBlanks(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace

// Returns 0 for an option LookUpSize does not know.
int64_t LargestPossibleScore(int sizeOption) {
    const auto size = quandrelo::LookUpSize(sizeOption);
    if (!size) return 0;
    const int64_t cells = int64_t{size->Width} * size->Height;
    // This is the sum 1 + 2 + … + cells. For example, 100 cells give 100 × 101 / 2 = 5050.
    const auto onePass = static_cast<int32_t>(cells * (cells + 1) / 2);
    int64_t largest = 0;
    // The result is the largest total over block-type counts 3 to 7.
    for (int types = 3; types <= 7; ++types) {
        const auto best = quandrelo::ComputeResult(true, 0, size->Option, types, size->Width, size->Height, onePass,
                                                   static_cast<int16_t>(types));
        largest = std::max<int64_t>(largest, best.Total);
    }
    return largest;
}

ParsedRecord ParseScoreRecord(std::string_view datagram) {
    auto refuse = [](RecordFault fault) { return ParsedRecord{std::nullopt, fault}; };
    if (datagram.size() != kScoreRecordLength) return refuse(RecordFault::WrongLength);
    if (datagram[0] < '1' || datagram[0] > '5') return refuse(RecordFault::BadSizeDigit);

    const std::string_view texts = datagram.substr(kNameColumn, kNameWidth + kEmailWidth);
    if (!std::all_of(texts.begin(), texts.end(),
                     [](char c) { return IsPrintableLatin1(static_cast<unsigned char>(c)); }))
        return refuse(RecordFault::UnprintableText);

    const std::string_view digits = datagram.substr(kScoreColumn, kScoreDigits);
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return refuse(RecordFault::BadScoreDigits);
    // Ten digits are at most 9,999,999,999, well inside int64_t, so the sum cannot overflow before
    // the range check.
    int64_t score = 0;
    for (char digit : digits) score = score * 10 + (digit - '0');
    // This refuses "0000000000" as well as "2147483648" and above.
    if (score < 1 || score > kLargestScore) return refuse(RecordFault::ScoreOutOfRange);
    const int size = datagram[0] - '0';
    // The table is worked out once, on the first call. Slot 0 is unused, so the size digit indexes
    // it directly.
    static const std::array<int64_t, 6> kLargest{0, LargestPossibleScore(1), LargestPossibleScore(2),
                                                 LargestPossibleScore(3), LargestPossibleScore(4),
                                                 LargestPossibleScore(5)};
    if (score > kLargest[static_cast<std::size_t>(size)]) return refuse(RecordFault::ScoreAboveRules);

    ScoreRecord record;
    record.Size = size;
    record.Name = WithoutTrailingBlanks(datagram.substr(kNameColumn, kNameWidth));
    record.Email = WithoutTrailingBlanks(datagram.substr(kEmailColumn, kEmailWidth));
    record.Score = score;
    // The fault is only filled in here; it is ignored while a record is present.
    return ParsedRecord{std::move(record), RecordFault::WrongLength};
}

const char* DescribeFault(RecordFault fault) {
    switch (fault) {
        // Each case returns a string literal, and the receiver keys its refusal counts by that
        // pointer.
        case RecordFault::WrongLength: return "not 81 bytes long";
        case RecordFault::BadSizeDigit: return "size not a digit 1 to 5";
        case RecordFault::UnprintableText: return "name or address not printable Latin-1";
        case RecordFault::BadScoreDigits: return "score not ten digits";
        case RecordFault::ScoreOutOfRange: return "score outside 1 to 2147483647";
        case RecordFault::ScoreAboveRules: return "score above what the rules allow on its size";
    }
    // Reached only for a value outside the enumerators.
    return "unknown";
}

}  // namespace quandrelo::server
