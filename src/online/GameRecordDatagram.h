// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <optional>

#include "game/GameRecord.h"
#include "online/RecordFormat.h"

namespace quandrelo {

// The second datagram of a game that is neither assisted nor watched: the
// server replays it with the rules and lists the score as checked when the
// replay reaches the same total. Its form is in RecordFormat.h.

// Nothing when the datagram would be longer than kLargestGameRecordDatagram:
// only a game with some hundred typed charges on the largest board is.
// With a player's key, the second version of the record, which carries it;
// without, the first.
std::optional<QByteArray> BuildGameRecordDatagram(const QByteArray& scoreRecord, const GameRecord& record,
                                                  const QByteArray& playerKey = {});

}  // namespace quandrelo
