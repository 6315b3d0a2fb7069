// SPDX-License-Identifier: GPL-3.0-or-later
// Game records as forgers would send them: every one the game could not have
// sent for a game played as claimed is refused with its reason.

#include "server/GameRecordCheck.h"

#include "game/BoardCode.h"
#include "online/GameRecordDatagram.h"
#include "online/ScoreRecord.h"
#include "support/ChosenTurns.h"

#include <gtest/gtest.h>

#include <string>

using namespace quandrelo::server;
using quandrelo::BoardCode;
using quandrelo::testing::PlayToTheEnd;
using quandrelo::testing::Taking;

namespace {

// A day number; multiplying it by 24 hours gives that day's midnight in milliseconds on the server
// clock.
constexpr int32_t kToday = 20'000;
constexpr int64_t kHourMs = 3'600'000;
// Noon of kToday. It lies well inside the window in which a board with no day, or today's board,
// is taken.
constexpr int64_t kTodayNoonMs = kToday * 24 * kHourMs + 12 * kHourMs;

// A finished game, together with the total its replay yields.
struct Played {
    quandrelo::GameRecord Record;
    int32_t Total = 0;
};

// Plays the board to its end with the Taking::Largest choice. It then replays the record to get
// the true total, and assumes the replay has a result.
Played Play(const BoardCode& code) {
    Played played{PlayToTheEnd(code, Taking::Largest), 0};
    played.Total = quandrelo::ReplayGameRecord(played.Record).Result->Total;
    return played;
}

// The datagram as the game builds it, with the parts a forger changes.
std::string Datagram(int size, int32_t claimed, const std::string& code, const std::string& turns) {
    // The size and claimed score go into the score record. The name and address stay fixed,
    // because no case here changes them.
    const QByteArray score = quandrelo::BuildScoreRecord(size, "Forger", "f@example.org", claimed);
    // Tag, score record, board code and turns are joined by semicolons, in that order.
    return "QGR1" + score.toStdString() + ";" + code + ";" + turns;
}

TEST(GameRecordCheckTest, TakesAGamePlayedAsClaimedInTheGamesOwnForm) {
    // A board with no day, so the checked game must carry no Day.
    const Played game = Play({2, 4, 1234, std::nullopt});
    ASSERT_GT(game.Total, 0);
    const QByteArray sent =
        *quandrelo::BuildGameRecordDatagram(quandrelo::BuildScoreRecord(2, "Ada", "a@example.org", game.Total), game.Record);
    const GameCheck check = CheckGameRecord(sent.toStdString(), kTodayNoonMs);
    ASSERT_TRUE(check.Game) << check.Refusal;
    EXPECT_EQ(check.Game->Record.Name, "Ada");
    EXPECT_EQ(check.Game->Record.Score, game.Total);
    EXPECT_EQ(check.Game->Code, quandrelo::FormatBoardCode(game.Record.Code));
    EXPECT_EQ(check.Game->BlockTypes, 4);
    EXPECT_FALSE(check.Game->Day);
}

// A code typed loosely names the same board, and is kept in its one written
// form, so that one name's games on one board are found together.
TEST(GameRecordCheckTest, KeepsTheBoardCodeInItsOneWrittenForm) {
    const Played game = Play({1, 3, 99, std::nullopt});
    const std::string code = quandrelo::FormatBoardCode(game.Record.Code);
    std::string loose;
    // Dashes become spaces and letters become lower case. The checker must still read the same
    // board and store the formatted code.
    for (char c : code) loose += c == '-' ? std::string(" ") : std::string(1, static_cast<char>(std::tolower(c)));
    const GameCheck check = CheckGameRecord(Datagram(1, game.Total, loose, FormatTurns(game.Record.Turns)), kTodayNoonMs);
    ASSERT_TRUE(check.Game) << check.Refusal;
    EXPECT_EQ(check.Game->Code, code);
}

TEST(GameRecordCheckTest, RefusesEveryForgeryWithItsReason) {
    const Played game = Play({2, 4, 1234, std::nullopt});
    const std::string code = quandrelo::FormatBoardCode(game.Record.Code);
    const std::string turns = FormatTurns(game.Record.Turns);
    const std::string good = Datagram(2, game.Total, code, turns);
    // The same fields with size 1 give a valid code for another size, while the record claims size
    // 2.
    const std::string smallCode = quandrelo::FormatBoardCode({1, 4, 1234, std::nullopt});
    struct Case {
        const char* What;
        std::string Datagram;
        std::string Refusal;
    };
    // The cut lengths follow the layout. 4 + 81 + 1 + code.size() ends right after the code,
    // before the second semicolon. Dropping one character splits a two-character turn, and
    // dropping two removes the last turn whole. The QGR2 cases put a player key ahead of the score
    // record: 10 characters is too short, and 32 characters ending in "A" are not lower-case hex.
    // "QGR19" overwrites the size digit, which is the first byte of the score record.
    const Case cases[] = {
        {"a point more than the replay", Datagram(2, game.Total + 1, code, turns),
         "game record whose total differs from the replay"},
        {"a point less than the replay", Datagram(2, game.Total - 1, code, turns),
         "game record whose total differs from the replay"},
        {"a code of another size", Datagram(2, game.Total, smallCode, turns), "game record's board code of another size"},
        {"cut inside the score record", good.substr(0, 50), "game record cut short or malformed"},
        {"cut before the turns", good.substr(0, 4 + 81 + 1 + code.size()), "game record cut short or malformed"},
        {"cut inside a turn", good.substr(0, good.size() - 1), "game record's turns unreadable"},
        {"the last turn left out", good.substr(0, good.size() - 2), "game record of an unfinished game"},
        {"a turn after the end", good + "00", "game record with an illegal turn"},
        {"a cell off the board", Datagram(2, game.Total, code, "zz" + turns), "game record with an illegal turn"},
        {"no turns", Datagram(2, game.Total, code, ""), "game record of an unfinished game"},
        {"a code with a typo", Datagram(2, game.Total, code.substr(0, code.size() - 1) + "0", turns),
         "game record's board code unreadable"},
        {"a code of two block types", Datagram(2, game.Total, "M2-7XK2-91Q2", turns), "game record's board code unreadable"},
        {"a bad size digit", "QGR19" + good.substr(5), "size not a digit 1 to 5"},
        {"no tag", "QGR3" + good.substr(4), "game record cut short or malformed"},
        {"a key cut short", "QGR2" + std::string(10, 'a') + good.substr(4), "game record's player key unreadable"},
        {"a key not lower-case hex", "QGR2" + std::string(31, 'a') + "A" + good.substr(4),
         "game record's player key unreadable"},
        {"too long for a datagram", good + std::string(quandrelo::kLargestGameRecordDatagram, ' '),
         "game record too long for one datagram"},
    };
    // Each case names itself in the trace, so a failure shows which forgery slipped through or got
    // the wrong reason.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const GameCheck check = CheckGameRecord(c.Datagram, kTodayNoonMs);
        EXPECT_FALSE(check.Game);
        EXPECT_EQ(std::string(check.Refusal), c.Refusal);
    }
}

// Players live in every time zone: a day's board is taken once its date
// has begun somewhere on Earth, fourteen hours ahead of UTC, until the day
// after it, by the server's clock.
TEST(GameRecordCheckTest, TakesADaysBoardOnlyOnceItsDayHasBegunSomewhere) {
    struct Case {
        int32_t Day;
        int64_t ServerMs;
        bool Taken;
    };
    const int64_t midnight = kToday * 24 * kHourMs;
    // Day + 1 begins 14 hours before its own midnight, which is midnight + 24 h − 14 h = midnight
    // + 10 h. One millisecond earlier it is refused. Day + 2 would begin at midnight + 34 h, so it
    // is still refused at midnight + 24 h − 1 ms. Yesterday's board is still taken at noon today.
    // The board from two days ago is no longer taken at today's midnight.
    for (const Case c : {Case{kToday + 1, midnight + 10 * kHourMs - 1, false}, Case{kToday + 1, midnight + 10 * kHourMs, true},
                         Case{kToday + 2, midnight + 24 * kHourMs - 1, false}, Case{kToday, midnight, true},
                         Case{kToday - 1, midnight + 12 * kHourMs, true}, Case{kToday - 2, midnight, false}}) {
        // Labels each case by its day offset and its milliseconds past kToday's midnight.
        SCOPED_TRACE(std::to_string(c.Day - kToday) + " at " + std::to_string(c.ServerMs - midnight));
        const Played game = Play(quandrelo::DailyBoardCode(2, 4, c.Day));
        const std::string datagram =
            Datagram(2, game.Total, quandrelo::FormatBoardCode(game.Record.Code), FormatTurns(game.Record.Turns));
        const GameCheck check = CheckGameRecord(datagram, c.ServerMs);
        EXPECT_EQ(check.Game.has_value(), c.Taken) << check.Refusal;
        if (check.Game) {
            EXPECT_EQ(check.Game->Day, c.Day);
        }
    }
}

}  // namespace
