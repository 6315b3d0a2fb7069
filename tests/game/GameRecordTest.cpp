// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayingBoard.h"
#include "game/GameRecord.h"
#include "game/SizeTable.h"
#include "support/GamePrinters.h"

namespace quandrelo::testing {
namespace {

// The small board with three types of this code is written down in the board
// code tests; its top rows read 233123232121 / 333112322312.
const BoardCode kReplayedBoard = *ParseBoardCode("S3-0000-000V").Code;

// Shorthand for a click turn.
RecordedTurn ClickOn(int column, int row) { return RecordedTurn::Click(column, row); }

TEST(GameRecordTest, theTextFormReadsBackAsTheSameRecordAndStaysShort) {
    const GameRecord record{*ParseBoardCode("G5-0XDW-T5H1").Code,
                            {ClickOn(1, 1), ClickOn(42, 28), RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge),
                             ClickOn(10, 36), RecordedTurn::Charge(RecordedTurn::Kind::RegenerationCharge)}};
    const std::string text = FormatGameRecord(record);
    // Five turns, two of them charges, follow the board code after a colon in 8 characters.
    EXPECT_EQ(text, "G5-0XDW-T5H1:00fR!9Z*");
    EXPECT_EQ(*ParseGameRecord(text).Record, record);
    // Pasted from a mail that wrapped it.
    EXPECT_EQ(*ParseGameRecord("G5-0XDW-T5H1:\n00 fR\r\n!9Z*  ").Record, record);

    // The longest game on the largest board: seven one-bombs and every other
    // block in groups of two.
    GameRecord longest{record.Code, std::vector<RecordedTurn>(7 + (kLargestBoardCells - 7) / 2,
                                                                ClickOn(kLargestBoardWidth, kLargestBoardHeight))};
    // The longest legal game must still fit in 1200 characters.
    EXPECT_LE(FormatGameRecord(longest).size(), 1200u);
}

// Plays turns on the small board from its start.
Replay Play(const std::vector<RecordedTurn>& turns) { return ReplayGameRecord(GameRecord{kReplayedBoard, turns}); }

TEST(GameRecordTest, anIllegalTurnIsRefusedAndNamed) {
    // Four clicks on lone blocks, each on the board the ones before left.
    std::vector<RecordedTurn> bombs;
    // Replays the bombs found so far, then scans columns 1 to 12 and rows 1 to 8 for the first
    // isolated block. It falls back to (0,0) if there is none.
    const auto nextLoneBlock = [&] {
        const Replay now = Play(bombs);
        for (int column = 1; column <= 12; ++column)
            for (int row = 1; row <= 8; ++row)
                if (now.Board.At(column, row) != 0 && IsIsolated(now.Board, column, row)) return ClickOn(column, row);
        return ClickOn(0, 0);
    };
    while (bombs.size() < 4) bombs.push_back(nextLoneBlock());

    using enum RefusalReason;
    struct Case {
        const char* what;
        std::vector<RecordedTurn> turns;
        Refusal error;
    } const cases[] = {
        {"off the board", {ClickOn(13, 1)}, Refusal::Because(TurnOffTheBoard).AtTurn(1).AtCell(13, 1)},
        {"an empty cell",
         {ClickOn(2, 1), ClickOn(1, 1)},
         Refusal::Because(TurnOnEmptyCell).AtTurn(2).AtCell(1, 1)},
        {"a fourth one-bomb of three",
         bombs,
         Refusal::Because(TurnOnLoneBlock).AtTurn(4).AtCell(bombs[3].Column, bombs[3].Row)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Replay replay = Play(c.turns);
        EXPECT_EQ(replay.Error, c.error);
        // The turns before the refused one count as played.
        EXPECT_EQ(replay.TurnsPlayed, static_cast<int>(c.turns.size()) - 1);
    }
}

TEST(GameRecordTest, noTurnFollowsTheEndOfTheGame) {
    GameRecord record{kReplayedBoard, {}};
    Replay replay = StartReplay(kReplayedBoard);
    // Plays any available move until the game ends, checking that each turn is accepted.
    while (!replay.End.Over) {
        const auto move = SomeMove(replay.Board, replay.OneBombs);
        ASSERT_TRUE(move);
        record.Turns.push_back(ClickOn(move->first, move->second));
        ASSERT_TRUE(PlayRecordedTurn(replay, kReplayedBoard, record.Turns.back())) << replay.Error;
    }
    ASSERT_TRUE(replay.Result);
    // Replaying the whole record in one call must reach the same result as playing it turn by
    // turn.
    EXPECT_EQ(ReplayGameRecord(record).Result, replay.Result);

    for (const RecordedTurn extra : {ClickOn(1, 8), RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge)}) {
        GameRecord longer = record;
        longer.Turns.push_back(extra);
        const Replay refused = ReplayGameRecord(longer);
        EXPECT_EQ(refused.Error.Reason, RefusalReason::TurnAfterTheEnd) << refused.Error;
        EXPECT_EQ(refused.Error.Turn, static_cast<int>(longer.Turns.size()));
        // A click and a charge after the end are both refused at their own turn number. The Click
        // flag says which kind it was.
        EXPECT_EQ(refused.Error.Click, extra.What == RecordedTurn::Kind::Click);
    }
}

TEST(GameRecordTest, chargesComeOffTheScoreWhereverTheyFall) {
    const Replay replay = Play({RecordedTurn::Charge(RecordedTurn::Kind::RegenerationCharge), ClickOn(2, 1),
                                RecordedTurn::Charge(RecordedTurn::Kind::CountingCharge)});
    EXPECT_TRUE(replay.Legal()) << replay.Error;
    // (2, 1) takes the six threes of the top-left corner: 21 points.
    EXPECT_EQ(replay.Score, 21 - 200 - 100);
    EXPECT_EQ(replay.Streak, 6);
}

TEST(GameRecordTest, aRecordThatCannotBeReadSaysWhy) {
    using enum RefusalReason;
    struct Case {
        const char* text;
        Refusal why;
    } const cases[] = {
        {"S3-0000-000V", Refusal::Because(RecordWithoutTurns).WithExample("M4-7XK2-91Q2:5B5A")},
        {"S3-0000-000W:11", Refusal::Because(CodeTypo)},
        {"S3-0000-000V:1", Refusal::Because(RecordCutOff).AtTurn(1)},
        {"S3-0000-000V:11#", Refusal::Because(RecordStrayCharacter).Quoting("#").AtTurn(2)},
        {"S3-0000-000V:11;22", Refusal::Because(RecordStrayCharacter).Quoting(";").AtTurn(2)},
        {"S3-0000-000V:11\xc3\xa9" "22", Refusal::Because(RecordStrayCharacter).Quoting("\xc3\xa9").AtTurn(2)},
    };
    // A megabyte pasted by mistake is refused unread.
    const std::string pasted = "S3-0000-000V:" + std::string(1 << 20, '!');
    EXPECT_EQ(ParseGameRecord(pasted).Error,
              Refusal::Because(RecordTooLong).OfLength(static_cast<int64_t>(pasted.size()), kLongestGameRecordText));
    // The 13-character code prefix plus padding reaches exactly the limit, which is still read
    // rather than refused for length.
    EXPECT_NE(ParseGameRecord("S3-0000-000V:" + std::string(kLongestGameRecordText - 13, ' ')).Error.Reason, RecordTooLong);
    for (const Case& c : cases) {
        const GameRecordReading read = ParseGameRecord(c.text);
        EXPECT_FALSE(read.Record) << c.text;
        EXPECT_EQ(read.Error, c.why) << c.text;
    }
}

}  // namespace
}  // namespace quandrelo::testing
