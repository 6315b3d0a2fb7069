// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ScoreRecord.h"
#include "GameDatagram.h"

#include <gtest/gtest.h>

#include <string>

using namespace quandrelo::server;
using quandrelo::testing::GameDatagram;

namespace {

ParsedRecord Parse(const QByteArray& datagram) {
    return ParseScoreRecord(std::string_view(datagram.constData(), static_cast<std::size_t>(datagram.size())));
}

// The game writes a fixed-width record whose name and address are padded with blanks, and the
// parser must return these texts without that padding.
TEST(ScoreRecordTest, ReadsTheGamesOwnExampleRecordWithoutTheFillingBlanks) {
    const ParsedRecord parsed = Parse(GameDatagram(2, "Anonymous", "Anonymous", 1234));
    ASSERT_TRUE(parsed.Record);
    EXPECT_EQ(parsed.Record->Size, 2);
    EXPECT_EQ(parsed.Record->Name, "Anonymous");
    EXPECT_EQ(parsed.Record->Email, "Anonymous");
    EXPECT_EQ(parsed.Record->Score, 1234);
}

// The record keeps the Latin-1 bytes of ë, Å and ö, the double blank inside the name, and all 50
// address characters. The first 20 characters end in "van Lo", so no trailing blank is cut from
// the name.
TEST(ScoreRecordTest, KeepsFullWidthTextsLatin1BytesAndInnerBlanks) {
    const QString name = QString::fromUtf8("Zoë  Ångström van Loon");  // 22 characters, cut to 20
    const ParsedRecord parsed = Parse(GameDatagram(5, name, QString(50, 'm'), LargestPossibleScore(5)));
    ASSERT_TRUE(parsed.Record);
    EXPECT_EQ(parsed.Record->Name, name.left(20).toLatin1().toStdString());
    EXPECT_EQ(parsed.Record->Email, std::string(50, 'm'));
    EXPECT_EQ(parsed.Record->Score, LargestPossibleScore(5));
}

// Every cell in one group, the complete bonus and seven one-bombs left, with
// seven block types: 12 x 8 = 96 cells give 96 x 97 / 2 = 4,656 points,
// 500 x 15 bonus and 7 x 5 x 500 x 1 for the one-bombs; 42 x 28 = 1,176 cells
// give 692,076 points, 8,000 x 15 and 7 x 5 x 500 x 5.
TEST(ScoreRecordTest, TheLargestPossibleScoreOfASizeIsAllItsCellsInOneGroupWithEveryReward) {
    EXPECT_EQ(LargestPossibleScore(1), 4'656 + 7'500 + 17'500);
    EXPECT_EQ(LargestPossibleScore(5), 692'076 + 120'000 + 87'500);
    // The largest possible score itself is accepted, so the limit is inclusive; one point more is
    // refused with ScoreAboveRules below.
    EXPECT_TRUE(Parse(GameDatagram(1, "Best", "", LargestPossibleScore(1))).Record);
}

// A name made only of padding blanks is trimmed to an empty string rather than being refused.
TEST(ScoreRecordTest, AllBlankNameIsEmpty) {
    const ParsedRecord parsed = Parse(GameDatagram(1, "", "", 7));
    ASSERT_TRUE(parsed.Record);
    EXPECT_EQ(parsed.Record->Name, "");
}

struct RefusedCase {
    const char* What;
    QByteArray Datagram;
    RecordFault Fault;
};

// Columns count from 1 as in the record layout, so column 1 is the size digit. The record is taken
// by value, so each case changes its own copy of the good record.
QByteArray WithByte(QByteArray record, int column, char byte) {
    record[column - 1] = byte;
    return record;
}

// The cases treat the 81-byte record as column 1 for the size digit, 2–21 for the name, 22–71 for
// the address and 72–81 for the score digits. A score of zero is out of range. kLargestScore is
// within range yet too high for a size-1 board, so it is refused as ScoreAboveRules. In the
// all-0xFF "binary" record, the size digit is what gets reported.
TEST(ScoreRecordTest, RefusesEveryRecordTheGameCouldNotHaveSent) {
    const QByteArray good = GameDatagram(3, "Player", "player@example.org", 4242);
    const RefusedCase cases[] = {
        {"empty", QByteArray(), RecordFault::WrongLength},
        {"one short", good.left(80), RecordFault::WrongLength},
        {"one long", good + ' ', RecordFault::WrongLength},
        {"size digit 0", WithByte(good, 1, '0'), RecordFault::BadSizeDigit},
        {"size digit 9", WithByte(good, 1, '9'), RecordFault::BadSizeDigit},
        {"size a letter", WithByte(good, 1, 'A'), RecordFault::BadSizeDigit},
        {"tab in the name", WithByte(good, 5, '\t'), RecordFault::UnprintableText},
        {"NUL in the address", WithByte(good, 71, '\0'), RecordFault::UnprintableText},
        {"DEL in the name", WithByte(good, 21, '\x7F'), RecordFault::UnprintableText},
        {"C1 control in the address", WithByte(good, 30, '\x85'), RecordFault::UnprintableText},
        {"letter in the score", WithByte(good, 81, 'x'), RecordFault::BadScoreDigits},
        {"blank in the score", WithByte(good, 72, ' '), RecordFault::BadScoreDigits},
        {"sign in the score", WithByte(good, 72, '-'), RecordFault::BadScoreDigits},
        {"score zero", GameDatagram(3, "Player", "", 0), RecordFault::ScoreOutOfRange},
        {"score above 32 bits", GameDatagram(3, "Player", "", kLargestScore + 1), RecordFault::ScoreOutOfRange},
        {"a point above what the size allows", GameDatagram(1, "Player", "", LargestPossibleScore(1) + 1),
         RecordFault::ScoreAboveRules},
        {"the largest score on the small board", GameDatagram(1, "Player", "", kLargestScore),
         RecordFault::ScoreAboveRules},
        {"binary", QByteArray(81, '\xFF').replace(0, 1, "\x01"), RecordFault::BadSizeDigit},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.What);
        const ParsedRecord parsed = Parse(refused.Datagram);
        EXPECT_FALSE(parsed.Record);
        // The test checks both the missing record and the exact fault, so a record refused for
        // another reason still fails.
        EXPECT_EQ(parsed.Fault, refused.Fault);
    }
}

}  // namespace
