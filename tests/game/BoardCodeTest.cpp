// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <string>
#include <vector>

#include "game/BoardCode.h"
#include "game/SizeTable.h"
#include "game/SplitMix64.h"
#include "support/GamePrinters.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {
namespace {

// FNV-1a over every cell, column by column: pins a whole board in one number.
uint64_t CellPrint(const BoardGrid& board) {
    // These are the 64-bit FNV offset basis and prime. Walking column by column means a transposed
    // board gives a different print.
    uint64_t hash = 1469598103934665603ULL;
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row) {
            hash ^= board.At(column, row);
            hash *= 1099511628211ULL;
        }
    return hash;
}

// Each cell becomes the digit '0'+value, which stays readable while block types stay below 10.
std::vector<std::string> RowsOf(const BoardGrid& board) {
    std::vector<std::string> rows;
    for (int row = 1; row <= board.Height(); ++row) {
        std::string text;
        for (int column = 1; column <= board.Width(); ++column) text += static_cast<char>('0' + board.At(column, row));
        rows.push_back(text);
    }
    return rows;
}

// Counts the days from 1970-01-01 to the given civil date through sys_days, so Day(1970, 1, 1) is
// 0 and earlier dates are negative.
int32_t Day(int year, unsigned month, unsigned day) {
    using namespace std::chrono;
    return static_cast<int32_t>(sys_days{year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}}
                                    .time_since_epoch()
                                    .count());
}

// The generator is the published SplitMix64: its first outputs for the seed
// 1234567 are the reference values.
TEST(BoardCodeTest, theGeneratorIsSplitMix64) {
    SplitMix64 generator(1234567);
    const uint64_t expected[] = {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL,
                                 4593380528125082431ULL, 16408922859458223821ULL};
    // Each Next call advances the state, so the reference values must come out in this order.
    for (const uint64_t value : expected) EXPECT_EQ(generator.Next(), value);
}

// A code must give the same board in every build and every later version.
// These boards were written down once; they must never change.
TEST(BoardCodeTest, goldenCodesGiveTheirBoardsCellForCell) {
    // A code holds the size option, the number of block types, a number below kNumbers and an
    // optional day. Size options 1, 2, 3 and 5 format as S, M, L and G, and a daily code replaces
    // the number groups with the date.
    struct Golden {
        BoardCode code;
        const char* text;
        std::vector<std::string> rows;  // empty: the print alone pins it
        uint64_t print;
    } const goldens[] = {
        {{1, 3, 0, std::nullopt},
         "S3-0000-000V",
         {"233123232121", "333112322312", "223213321312", "121313233213", "233213213131", "112221231121",
          "322321113122", "331211113223"},
         18152279603759725732ULL},
        {{1, 7, 12345, std::nullopt},
         "S7-0000-C1SB",
         {"127557162557", "667562316513", "731644136164", "767177671244", "627671511716", "275711715414",
          "536526612455", "577227235775"},
         4219499297792941414ULL},
        {{2, 4, BoardCode::kNumbers - 1, std::nullopt},
         "M4-ZZZZ-ZZZZ",
         {"343442244342114133", "131343431234121212", "141324324143233234", "141343224111233132",
          "332332422142312433", "232344441112224432", "414244442144441212", "233144423441141322",
          "423112441434232211", "342314324241422211", "124311433131331221", "322212343424432132"},
         10147077259151411122ULL},
        {{2, 5, 0, Day(2025, 12, 14)},
         "M5-2025-12-14",
         {"324552251155355234", "234331312411323242", "515542524512312425", "253435454322122244",
          "333241552321534532", "435124131531122232", "133114242121442355", "312411122533431413",
          "415345431513534133", "322145521442535512", "211353244513153545", "222353251551413514"},
         3554753332952334660ULL},
        {{3, 6, 31337, std::nullopt}, "L6-0000-YK9J", {}, 3641480899542188883ULL},
        {{5, 5, 987654321, std::nullopt}, "G5-0XDW-T5H1", {}, 7191829378482471286ULL},
    };
    // Each golden is checked four ways: it formats to its text, it reads back to the same code,
    // its board matches the listed rows where they are given, and its board matches the print.
    // Size 1 gives 8 rows of 12 cells and size 2 gives 12 rows of 18.
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.text);
        EXPECT_EQ(FormatBoardCode(golden.code), golden.text);
        const BoardCodeReading read = ParseBoardCode(golden.text);
        ASSERT_TRUE(read.Code) << read.Error;
        EXPECT_EQ(*read.Code, golden.code);
        const BoardGrid board = MakeBoard(golden.code);
        if (!golden.rows.empty()) {
            EXPECT_EQ(RowsOf(board), golden.rows);
        }
        EXPECT_EQ(CellPrint(board), golden.print);
    }
}

// Size options cycle 1 to 5 and block types run from 3 to 7. The first five trials use number 0,
// and every seventh trial becomes a daily code for one of 40000 days. A daily text such as
// "M5-2025-12-14" is the longest at 13 characters.
TEST(BoardCodeTest, everyCodeReadsBackAsItselfAndFillsItsSizeWithItsTypes) {
    std::mt19937_64 pick(7);
    for (int trial = 0; trial < 400; ++trial) {
        BoardCode code{static_cast<int16_t>(1 + trial % 5), static_cast<uint8_t>(3 + trial / 5 % 5),
                       trial < 5 ? 0 : pick() % BoardCode::kNumbers, std::nullopt};
        if (trial % 7 == 0) code = DailyBoardCode(code.SizeOption, code.BlockTypes, static_cast<int32_t>(pick() % 40000));
        const std::string text = FormatBoardCode(code);
        SCOPED_TRACE(text);
        const BoardCodeReading read = ParseBoardCode(text);
        ASSERT_TRUE(read.Code) << read.Error;
        EXPECT_EQ(*read.Code, code);
        EXPECT_LE(text.size(), 13u);

        const BoardGrid board = MakeBoard(code);
        const auto size = LookUpSize(code.SizeOption);
        ASSERT_EQ(board.Width(), size->Width);
        ASSERT_EQ(board.Height(), size->Height);
        for (int column = 1; column <= board.Width(); ++column)
            for (int row = 1; row <= board.Height(); ++row) {
                // Cells run from 1 to BlockTypes, and 0 never appears.
                ASSERT_GE(board.At(column, row), 1);
                ASSERT_LE(board.At(column, row), code.BlockTypes);
            }
    }
}

TEST(BoardCodeTest, readingForgivesCaseBlanksDashesAndLookAlikes) {
    const BoardCode code = *ParseBoardCode("M4-7XK2-91Q2").Code;
    for (const char* typed : {"m4-7xk2-91q2", "  M4 7XK2 91Q2\n", "M47XK291Q2", "M4-7XK291-Q2", "M4-7XK2-9IQ2",
                              "M4-7XK2-9lQ2"}) {
        const BoardCodeReading read = ParseBoardCode(typed);
        ASSERT_TRUE(read.Code) << typed << ": " << read.Error;
        EXPECT_EQ(*read.Code, code) << typed;
    }
    EXPECT_EQ(*ParseBoardCode("m4-2026-12-14").Code, DailyBoardCode(2, 4, Day(2026, 12, 14)));
}

// Every non-dash position, including the size letter and the type digit, is replaced by each other
// alphabet character, and each result must be refused. So the code carries enough check for any
// single change to show.
TEST(BoardCodeTest, everySingleMistypedCharacterIsCaught) {
    const std::string code = "M4-7XK2-91Q2";
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    int swapsCaught = 0, swaps = 0;
    for (size_t at = 0; at < code.size(); ++at) {
        if (code[at] == '-') continue;
        for (const char replacement : alphabet + "SHG") {
            if (replacement == code[at]) continue;
            std::string typo = code;
            typo[at] = replacement;
            EXPECT_FALSE(ParseBoardCode(typo).Code) << typo;
        }
        // A swap is tried only inside a group and only between different characters, since
        // swapping equal characters leaves the text unchanged.
        if (at + 1 < code.size() && code[at + 1] != '-' && code[at] != code[at + 1]) {
            std::string swapped = code;
            std::swap(swapped[at], swapped[at + 1]);
            ++swaps;
            swapsCaught += !ParseBoardCode(swapped).Code;
        }
    }
    // Swaps are counted rather than checked one by one, so a failure reports how many slipped
    // through.
    EXPECT_EQ(swapsCaught, swaps);
}

// A refusal compares its reason together with any example or quoted text. A lone "M" fails on its
// missing type digit before its length, and 1969-12-31 is refused like an impossible date.
TEST(BoardCodeTest, aCodeThatCannotBeReadSaysWhy) {
    using enum RefusalReason;
    struct Case {
        const char* text;
        Refusal why;
    } const cases[] = {
        {"", Refusal::Because(CodeEmpty).WithExample("M4-7XK2-91Q2")},
        {"X4-7XK2-91Q2", Refusal::Because(CodeSizeLetter)},
        {"M8-7XK2-91Q2", Refusal::Because(CodeBlockTypes)},
        {"M", Refusal::Because(CodeBlockTypes)},
        {"M4-7XK2-91Q", Refusal::Because(CodeLength).WithExample("M4-7XK2-91Q2")},
        {"M4-7XK2-91Q2D", Refusal::Because(CodeLength).WithExample("M4-7XK2-91Q2")},
        {"M4-7XK2-91U2", Refusal::Because(CodeStrayCharacter).Quoting("U")},
        // A character of several bytes is quoted whole, never cut into bytes.
        {"M4-7XK2-91\xc3\xa9" "2", Refusal::Because(CodeStrayCharacter).Quoting("\xc3\xa9")},
        {"M4-7XK2-\xf0\x9f\x98\x80", Refusal::Because(CodeStrayCharacter).Quoting("\xf0\x9f\x98\x80")},
        {"M4-7XK2-91Q3", Refusal::Because(CodeTypo)},
        {"M4-2026-02-30", Refusal::Because(CodeNoSuchDay).Quoting("2026-02-30")},
        {"M4-1969-12-31", Refusal::Because(CodeNoSuchDay).Quoting("1969-12-31")},
    };
    for (const Case& c : cases) {
        const BoardCodeReading read = ParseBoardCode(c.text);
        EXPECT_FALSE(read.Code) << c.text;
        EXPECT_EQ(read.Error, c.why) << c.text;
    }
}

TEST(BoardCodeTest, aFreshCodeTakesItsNumberFromTheRandomSource) {
    RecordingPorts random;
    // The scripted values come back in order. The number scales each value by kNumbers, so 0 gives
    // 0, 0.25 gives a quarter, and the largest double below 1 gives kNumbers−1.
    random.scriptedRandom = {0.0, 0.25, 0.9999999999999999};
    EXPECT_EQ(RandomBoardCode(3, 5, random), (BoardCode{3, 5, 0, std::nullopt}));
    EXPECT_EQ(RandomBoardCode(3, 5, random).Number, BoardCode::kNumbers / 4);
    EXPECT_EQ(RandomBoardCode(3, 5, random).Number, BoardCode::kNumbers - 1);
}

TEST(BoardCodeTest, theBoardOfADayDiffersFromDayToDayAndFromSizeToSize) {
    const int32_t today = Day(2026, 12, 14);
    EXPECT_EQ(MakeBoard(DailyBoardCode(2, 4, today)), MakeBoard(DailyBoardCode(2, 4, today)));
    EXPECT_NE(MakeBoard(DailyBoardCode(2, 4, today)), MakeBoard(DailyBoardCode(2, 4, today + 1)));
    EXPECT_NE(MakeBoard(DailyBoardCode(2, 4, today)), MakeBoard(DailyBoardCode(2, 5, today)));
    // A daily code for day 0 must not collapse into the plain code with number 0.
    EXPECT_NE(MakeBoard(DailyBoardCode(2, 4, 0)), MakeBoard(BoardCode{2, 4, 0, std::nullopt}));
}

}  // namespace
}  // namespace quandrelo::testing
