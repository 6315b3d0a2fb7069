// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The datagrams a game sends to the competition server, as both sides and
// their tests read them. Plain C++ with no Qt, so the server shares it
// without the game's other parts.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quandrelo {

// Where the server listens for scores unless told otherwise.
inline constexpr std::uint16_t kDefaultScorePort = 5544;

// The classic score record: 81 bytes of fixed columns, the size digit, the
// online name in 20, the address in 50 and the score in ten digits, with no
// separator or line end. It goes out exactly so whatever follows it.
inline constexpr std::size_t kScoreRecordLength = 81;

// The name every player who never chose one sends: it belongs to no one.
inline constexpr std::string_view kDefaultOnlineName = "Anonymous";

// The second datagram of a game the server can check. The first version:
//   "QGR1", the score record, ";", the board code, ";", the turns
// in the game record's text form. The second carries the player's key too:
//   "QGR2", the key as kPlayerKeyLength lower-case hex digits, the rest as
//   in the first.
inline constexpr std::string_view kGameRecordTag = "QGR1";
inline constexpr std::string_view kKeyedGameRecordTag = "QGR2";
inline constexpr std::size_t kPlayerKeyLength = 32;
// Both versions fit one datagram of at most this many bytes.
inline constexpr std::size_t kLargestGameRecordDatagram = 1400;

}  // namespace quandrelo
