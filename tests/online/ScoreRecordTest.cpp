// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "online/ScoreRecord.h"

namespace quandrelo::testing {
namespace {

// Pads with trailing blanks up to width; leftJustified leaves longer text whole, so the cases only
// pass texts that already fit their column.
QByteArray Padded(const QByteArray& text, int width) { return text.leftJustified(width, ' '); }

// Each case's expected record is 81 bytes: one size digit, a 20-byte name column, a 50-byte
// address column and a ten-digit score (1 + 20 + 50 + 10 = 81).
struct RecordCase {
    const char* name;
    int sizeOption;
    std::string onlineUserName;
    std::string email;
    int32_t score;
    QByteArray expected;
};

// Prints a failing case as its name rather than as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << c.name; }

class ScoreRecordColumns : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ScoreRecordColumns, holdTheSizeNameAddressAndScoreIn81Bytes) {
    const RecordCase& c = GetParam();
    const QByteArray record = BuildScoreRecord(c.sizeOption, c.onlineUserName, c.email, c.score);
    // The length is checked on its own so that a record of the wrong size is reported apart from a
    // content mismatch.
    EXPECT_EQ(static_cast<std::size_t>(record.size()), kScoreRecordLength);
    EXPECT_EQ(record, c.expected) << "got [" << record.toStdString() << "]";
}

// In the worked example, "Anonymous" is 9 bytes, so 11 blanks fill the name column to 20 and 41
// blanks fill the address column to 50. The score 1234 is zero-padded to "0000001234". 2147483647,
// the largest int32_t, takes all ten digits. The final lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    ScoreRecord, ScoreRecordColumns,
    ::testing::Values(
        RecordCase{"theWorkedExample", 2, "Anonymous", "Anonymous", 1234,
                   "2Anonymous" + QByteArray(11, ' ') + "Anonymous" + QByteArray(41, ' ') + "0000001234"},
        RecordCase{"theLargestScoreFillsTenDigits", 5, "Ada", "ada@example.org", 2147483647,
                   "5" + Padded("Ada", 20) + Padded("ada@example.org", 50) + "2147483647"},
        RecordCase{"longTextsAreCutAtTheirColumns", 1, std::string(25, 'n') + "X", std::string(50, 'e') + "TAIL", 1,
                   "1" + QByteArray(20, 'n') + QByteArray(50, 'e') + "0000000001"},
        RecordCase{"latin1LettersAreOneByteEach", 3, "Zo\u00eb M\u00fcller", "jos\u00e9@example.org", 7,
                   "3" + Padded("Zo\xeb M\xfcller", 20) + Padded("jos\xe9@example.org", 50) + "0000000007"},
        // One "?" per character, even for one outside the basic plane (two UTF-16 units).
        RecordCase{"charactersLatin1CannotHoldBecomeQuestionMarks", 4, "\u0141\u00f3d\u017a \u4e2d\U0001F600!",
                   "a\u20acb", 42, "4" + Padded("?\xf3" "d? ?" "?!", 20) + Padded("a?b", 50) + "0000000042"},
        RecordCase{"controlCharactersBecomeQuestionMarks", 2, "tab\there", "line\r\nbreak\x7f\xc2\x85", 99,
                   "2" + Padded("tab?here", 20) + Padded("line??break??", 50) + "0000000099"},
        RecordCase{"emptyTextsLeaveBlanks", 2, "", "", 5, "2" + QByteArray(70, ' ') + "0000000005"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quandrelo::testing
