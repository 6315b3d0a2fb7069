// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/GameRecordDatagram.h"

#include <string>

#include "game/SizeTable.h"
#include "online/ScoreRecord.h"

namespace quandrelo {

namespace {

// A click on a group takes two blocks or more and a one-bomb one, with at most
// seven one-bombs, so no game on the largest board has more clicks than this;
// each click is two characters of the text form.
constexpr std::size_t kMostClicks = 7 + (kLargestBoardCells - 7) / 2;
// The tag, a key, the record, ";", the longest code (M4-2026-12-14 or M4-7XK2-91Q2), ";".
constexpr std::size_t kMostAroundTurns = kKeyedGameRecordTag.size() + kPlayerKeyLength + kScoreRecordLength + 1 + 13 + 1;
static_assert(kMostAroundTurns + 2 * kMostClicks <= kLargestGameRecordDatagram,
              "the longest game on the largest board must fit one datagram");

}  // namespace

std::optional<QByteArray> BuildGameRecordDatagram(const QByteArray& scoreRecord, const GameRecord& record,
                                                  const QByteArray& playerKey) {
    const std::string code = FormatBoardCode(record.Code);
    const std::string turns = FormatTurns(record.Turns);
    QByteArray datagram;
    datagram.reserve(static_cast<qsizetype>(kMostAroundTurns + turns.size()));
    const std::string_view tag = playerKey.isEmpty() ? kGameRecordTag : kKeyedGameRecordTag;
    datagram.append(tag.data(), static_cast<qsizetype>(tag.size())).append(playerKey).append(scoreRecord).append(';');
    datagram.append(code.data(), static_cast<qsizetype>(code.size())).append(';');
    datagram.append(turns.data(), static_cast<qsizetype>(turns.size()));
    if (static_cast<std::size_t>(datagram.size()) > kLargestGameRecordDatagram) return std::nullopt;
    return datagram;
}

}  // namespace quandrelo
