// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/GameRecordCheck.h"

#include "game/BoardCode.h"

#include <algorithm>

namespace quandrelo::server {

namespace {

constexpr char kSeparator = ';';
constexpr int64_t kMsPerDay = 86'400'000;
// The first time zone to start a day is fourteen hours ahead of UTC.
constexpr int64_t kEarliestZoneMs = 14 * 3'600'000;

GameReading Refuse(const char* why) { return {std::nullopt, why}; }

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Rounds toward minus infinity where C++ division truncates: FloorDiv(-1, 86'400'000) is 0 - 1 =
// -1, which puts a time just before 1970 in day -1.
int64_t FloorDiv(int64_t value, int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

}  // namespace

bool IsGameRecord(std::string_view datagram) {
    return datagram.starts_with(kGameRecordTag) || datagram.starts_with(kKeyedGameRecordTag);
}

GameReading ReadGameRecord(std::string_view datagram, int64_t receivedMs) {
    // The length is checked first, so an oversized datagram costs no parsing.
    if (datagram.size() > kLargestGameRecordDatagram) return Refuse("game record too long for one datagram");
    if (!IsGameRecord(datagram)) return Refuse("game record cut short or malformed");
    std::string_view rest = datagram.substr(kGameRecordTag.size());
    std::string key;
    if (datagram.starts_with(kKeyedGameRecordTag)) {
        // The key must be exactly kPlayerKeyLength lowercase hex digits; uppercase hex is refused.
        if (rest.size() < kPlayerKeyLength || !std::all_of(rest.begin(), rest.begin() + kPlayerKeyLength, IsLowerHex))
            return Refuse("game record's player key unreadable");
        key = rest.substr(0, kPlayerKeyLength);
        rest.remove_prefix(kPlayerKeyLength);
    }
    // The score record has a fixed length and must be followed directly by the separator.
    if (rest.size() < kScoreRecordLength + 1 || rest[kScoreRecordLength] != kSeparator)
        return Refuse("game record cut short or malformed");
    const std::string_view scoreBytes = rest.substr(0, kScoreRecordLength);
    ParsedRecord parsed = ParseScoreRecord(scoreBytes);
    if (!parsed.Record) return Refuse(DescribeFault(parsed.Fault));
    rest.remove_prefix(kScoreRecordLength + 1);

    // The board code runs to the next separator, and everything after that goes to ParseTurns.
    const std::size_t codeEnd = rest.find(kSeparator);
    if (codeEnd == std::string_view::npos) return Refuse("game record cut short or malformed");
    const BoardCodeReading code = ParseBoardCode(rest.substr(0, codeEnd));
    if (!code.Code || !IsPlayable(*code.Code)) return Refuse("game record's board code unreadable");
    if (code.Code->SizeOption != parsed.Record->Size) return Refuse("game record's board code of another size");
    if (code.Code->Day) {
        // At receivedMs 36'000'000 (10:00 UTC on day 0), adding 50'400'000 gives 86'400'000, so
        // dayBegunFirst is 1 and dayOfUtc is 0. Days -1 through 1 are accepted.
        const int64_t dayBegunFirst = FloorDiv(receivedMs + kEarliestZoneMs, kMsPerDay);
        const int64_t dayOfUtc = FloorDiv(receivedMs, kMsPerDay);
        if (*code.Code->Day > dayBegunFirst) return Refuse("game record of a day's board before that day began");
        if (*code.Code->Day < dayOfUtc - 1) return Refuse("game record of a day's board after that day ended");
    }

    GameRecordReading turns = ParseTurns(*code.Code, rest.substr(codeEnd + 1));
    if (!turns.Record) return Refuse("game record's turns unreadable");
    // ScoreBytes points into `datagram`, so it is valid only while the datagram's bytes live.
    return {ReadGame{std::move(*parsed.Record), std::move(key), scoreBytes, std::move(*turns.Record)}, ""};
}

GameCheck ReplayReadGame(ReadGame read) {
    const Replay replay = ReplayGameRecord(read.Game);
    // The checks run in this order, so a game with an illegal turn is reported as such even if it
    // is also unfinished.
    if (!replay.Legal()) return {std::nullopt, "game record with an illegal turn"};
    if (!replay.Result) return {std::nullopt, "game record of an unfinished game"};
    if (replay.Result->Total != read.Record.Score) return {std::nullopt, "game record whose total differs from the replay"};

    CheckedGame game;
    game.Record = std::move(read.Record);
    game.PlayerKey = std::move(read.PlayerKey);
    // The code and turns are written out again, so two records of the same game store the same
    // text however they were sent.
    game.Code = FormatBoardCode(read.Game.Code);
    game.Turns = FormatTurns(read.Game.Turns);
    game.BlockTypes = read.Game.Code.BlockTypes;
    game.Day = read.Game.Code.Day;
    return {std::move(game), ""};
}

GameCheck CheckGameRecord(std::string_view datagram, int64_t receivedMs) {
    GameReading reading = ReadGameRecord(datagram, receivedMs);
    if (!reading.Game) return {std::nullopt, reading.Refusal};
    // A reading refusal is passed on unchanged, so the counts do not tell which step refused it.
    return ReplayReadGame(std::move(*reading.Game));
}

}  // namespace quandrelo::server
