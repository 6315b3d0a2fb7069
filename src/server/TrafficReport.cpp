// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/TrafficReport.h"

#include <QStringList>

namespace quandrelo::server {

namespace {

// Reasons absent from before count from zero, and reasons with no new refusals are left out:
// before {x: 3} and now {x: 7, y: 2} give "4 x" and "2 y".
QStringList RefusalParts(const std::map<std::string, uint64_t>& refusedBy,
                         const std::map<std::string, uint64_t>& before = {}) {
    QStringList parts;
    for (const auto& [reason, count] : refusedBy) {
        const auto earlier = before.find(reason);
        const uint64_t added = count - (earlier == before.end() ? 0 : earlier->second);
        if (added > 0) parts << QString("%1 %2").arg(added).arg(QString::fromStdString(reason));
    }
    return parts;
}

}  // namespace

QString DescribeTotals(const ReceiverCounts& counts) {
    // Waiting is worded as not stored because main says this line once the server has stopped.
    return QString("%1 received, %2 stored, %3 refused, %4 not stored, %5 dropped by the system")
        .arg(counts.Received)
        .arg(counts.Stored)
        .arg(counts.Refused)
        .arg(counts.Waiting)
        .arg(counts.SystemDrops);
}

QString DescribeRefusals(const std::map<std::string, uint64_t>& refusedBy) {
    const QStringList parts = RefusalParts(refusedBy);
    return parts.isEmpty() ? QString() : "refused: " + parts.join(", ");
}

QString DescribeChange(const ReceiverCounts& before, const ReceiverCounts& now) {
    const uint64_t received = now.Received - before.Received, stored = now.Stored - before.Stored,
                   refused = now.Refused - before.Refused, drops = now.SystemDrops - before.SystemDrops;
    // Waiting is not part of this test, so a backlog that does not move produces no line.
    if (received + stored + refused + drops == 0) return {};
    QString line = QString("%1 received, %2 stored, %3 refused").arg(received).arg(stored).arg(refused);
    if (refused > 0) line += " (" + RefusalParts(now.RefusedBy, before.RefusedBy).join(", ") + ")";
    if (drops > 0) line += QString(", %1 dropped by the system (receive buffer full)").arg(drops);
    if (now.Waiting > 0) line += QString(", %1 waiting to be stored").arg(now.Waiting);
    return line;
}

TrafficReporter::TrafficReporter(const ScoreReceiver& receiver, std::chrono::milliseconds period, Say say,
                                 QObject* parent)
    : QObject(parent), receiver_(receiver), say_(std::move(say)), last_(receiver.Counts()) {
    connect(&timer_, &QTimer::timeout, this, [this] {
        const ReceiverCounts now = receiver_.Counts();
        if (const QString change = DescribeChange(last_, now); !change.isEmpty()) say_(change);
        // last_ moves on every tick, even a silent one, so each line covers exactly one period.
        last_ = now;
    });
    timer_.start(period);
}

}  // namespace quandrelo::server
