#pragma once

#include "server/ScoreRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quandrelo::server {

// The second datagram a game sends: "QGR1", its 81-byte score record, ";",
// the board code, ";", the turns in the game record's text form; at most
// kLargestGameRecord bytes.
constexpr std::string_view kGameRecordTag = "QGR1";
constexpr std::size_t kLargestGameRecord = 1400;

bool IsGameRecord(std::string_view datagram);

// A game the server played again with the rules and found as claimed.
struct CheckedGame {
    ScoreRecord Record;          // name, address and the total the replay reached
    std::string Code;            // the board code in its one written form
    std::string Turns;           // the turns in their one written form
    int BlockTypes = 0;
    std::optional<int32_t> Day;  // the board of this day (days since 1970, UTC)
};

struct GameCheck {
    std::optional<CheckedGame> Game;
    const char* Refusal = "";  // why not, for the refusal counts; only without a game
};

// Replays the record with the rules. Taken only when the score record is one
// the game could send, the code names a playable board of the record's size,
// every turn is legal, the game has ended and its total is the score
// claimed; a day's board is taken from the day before to the day after its
// own, wherever its player lives. `receivedDay` is the server's day, UTC.
GameCheck CheckGameRecord(std::string_view datagram, int32_t receivedDay);

}  // namespace quandrelo::server
