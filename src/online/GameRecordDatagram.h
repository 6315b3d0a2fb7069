#pragma once

#include <QByteArray>

#include <optional>

#include "game/GameRecord.h"

namespace quandrelo {

// The second datagram of a game that is neither assisted nor watched: the
// server replays it with the rules and lists the score as checked when the
// replay reaches the same total. Its bytes, all Latin-1:
//   "QGR1", the 81-byte score record, ";", the board code, ";", the turns
// in the game record's text form.
inline constexpr char kGameRecordTag[] = "QGR1";
inline constexpr int kLargestGameRecordDatagram = 1400;

// Nothing when the datagram would be longer than kLargestGameRecordDatagram:
// only a game with some hundred typed charges on the largest board is.
std::optional<QByteArray> BuildGameRecordDatagram(const QByteArray& scoreRecord, const GameRecord& record);

}  // namespace quandrelo
