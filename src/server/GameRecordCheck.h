// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/RecordFormat.h"
#include "server/ScoreRecord.h"

#include "game/GameRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quandrelo::server {

// Either version of the game record datagram (online/RecordFormat.h).
bool IsGameRecord(std::string_view datagram);

// A game record read without playing it: cheap, so that it comes before the
// sender's limit and junk spends no one's allowance.
struct ReadGame {
    ScoreRecord Record;
    std::string PlayerKey;         // empty in a first-version record
    std::string_view ScoreBytes;   // the score record as it came, inside the datagram
    GameRecord Game;
};

struct GameReading {
    std::optional<ReadGame> Game;
    const char* Refusal = "";  // why not, for the refusal counts; only without a game
};

// Reads the datagram's parts: the score record is one the game could send,
// the code names a playable board of the record's size and the turns read;
// a day's board is taken only from the day its date has begun somewhere on
// Earth (UTC+14) to the day after it has ended everywhere. `receivedMs` is
// the server's clock, milliseconds since 1970 UTC.
GameReading ReadGameRecord(std::string_view datagram, int64_t receivedMs);

// A game the server played again with the rules and found as claimed.
struct CheckedGame {
    ScoreRecord Record;          // name, address and the total the replay reached
    std::string Code;            // the board code in its one written form
    std::string Turns;           // the turns in their one written form
    int BlockTypes = 0;
    std::optional<int32_t> Day;  // the board of this day (days since 1970, UTC)
    std::string PlayerKey;       // empty in a first-version record
};

struct GameCheck {
    std::optional<CheckedGame> Game;
    const char* Refusal = "";
};

// Replays what was read: taken only when every turn is legal, the game has
// ended and its total is the score claimed.
GameCheck ReplayReadGame(ReadGame read);

// Both steps at once.
GameCheck CheckGameRecord(std::string_view datagram, int64_t receivedMs);

}  // namespace quandrelo::server
