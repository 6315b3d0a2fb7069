// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/ScoreReceiver.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <map>
#include <string>

namespace quandrelo::server {

// "6000 received, 2990 stored, 10 refused, 0 not stored, 0 dropped by the system"
QString DescribeTotals(const ReceiverCounts& counts);
// "refused: 7 not 81 bytes long, 3 score not ten digits"; empty when none were.
QString DescribeRefusals(const std::map<std::string, uint64_t>& refusedBy);
// What happened between two counts, for the periodic report; empty when nothing did.
QString DescribeChange(const ReceiverCounts& before, const ReceiverCounts& now);

// Says what happened once per period, and only when something did: a flood
// shows as one line a minute, never as a line per datagram.
class TrafficReporter : public QObject {
    Q_OBJECT
public:
    using Say = std::function<void(const QString&)>;
    TrafficReporter(const ScoreReceiver& receiver, std::chrono::milliseconds period, Say say,
                    QObject* parent = nullptr);

private:
    const ScoreReceiver& receiver_;
    Say say_;
    ReceiverCounts last_;
    QTimer timer_;
};

}  // namespace quandrelo::server
