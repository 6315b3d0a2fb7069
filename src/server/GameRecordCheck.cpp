#include "server/GameRecordCheck.h"

#include "game/BoardCode.h"
#include "game/GameRecord.h"

namespace quandrelo::server {

namespace {

constexpr char kSeparator = ';';

GameCheck Refuse(const char* why) { return {std::nullopt, why}; }

}  // namespace

bool IsGameRecord(std::string_view datagram) { return datagram.substr(0, kGameRecordTag.size()) == kGameRecordTag; }

GameCheck CheckGameRecord(std::string_view datagram, int32_t receivedDay) {
    if (datagram.size() > kLargestGameRecord) return Refuse("game record over 1400 bytes");
    const std::size_t scoreStart = kGameRecordTag.size();
    const std::size_t codeStart = scoreStart + kScoreRecordLength + 1;
    if (!IsGameRecord(datagram) || datagram.size() < codeStart || datagram[codeStart - 1] != kSeparator)
        return Refuse("game record cut short or malformed");
    ParsedRecord parsed = ParseScoreRecord(datagram.substr(scoreStart, kScoreRecordLength));
    if (!parsed.Record) return Refuse(DescribeFault(parsed.Fault));

    const std::size_t codeEnd = datagram.find(kSeparator, codeStart);
    if (codeEnd == std::string_view::npos) return Refuse("game record cut short or malformed");
    const BoardCodeReading code = ParseBoardCode(datagram.substr(codeStart, codeEnd - codeStart));
    if (!code.Code || !IsPlayable(*code.Code)) return Refuse("game record's board code unreadable");
    if (code.Code->SizeOption != parsed.Record->Size) return Refuse("game record's board code of another size");
    if (code.Code->Day && (*code.Code->Day < receivedDay - 1 || *code.Code->Day > receivedDay + 1))
        return Refuse("game record of a day's board outside its days");

    const GameRecordReading turns = ParseTurns(*code.Code, datagram.substr(codeEnd + 1));
    if (!turns.Record) return Refuse("game record's turns unreadable");
    const Replay replay = ReplayGameRecord(*turns.Record);
    if (!replay.Legal()) return Refuse("game record with an illegal turn");
    if (!replay.Result) return Refuse("game record of an unfinished game");
    if (replay.Result->Total != parsed.Record->Score) return Refuse("game record whose total differs from the replay");

    CheckedGame game;
    game.Record = std::move(*parsed.Record);
    game.Code = FormatBoardCode(*code.Code);
    game.Turns = FormatTurns(turns.Record->Turns);
    game.BlockTypes = code.Code->BlockTypes;
    game.Day = code.Code->Day;
    return {std::move(game), ""};
}

}  // namespace quandrelo::server
