#pragma once

#include "server/ScoreRecord.h"
#include "server/ScoreStore.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace quandrelo::server {

struct ReceiverCounts {
    uint64_t Received = 0;  // every datagram read, good or bad
    uint64_t Stored = 0;    // committed to the database
    uint64_t Dropped = 0;   // refused by the record check
    std::array<uint64_t, 5> DroppedBy{};  // indexed by RecordFault
    uint64_t Lost = 0;      // accepted, but given up after the database kept failing
};

// Takes score datagrams off a UDP socket, checks each and stores the good
// ones. Everything pending is read at each wake-up and committed as one
// transaction, so the cost of a durable commit is shared by the whole batch.
class ScoreReceiver : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<int64_t()>;  // milliseconds since 1970 UTC

    ScoreReceiver(ScoreStore& store, Clock clock, QObject* parent = nullptr);

    // Port 0 picks a free port; Port() then tells which.
    bool Listen(const QHostAddress& address, uint16_t port, QString* error);
    uint16_t Port() const;
    // What the system granted for the receive buffer, in bytes.
    int ReceiveBufferBytes() const;

    const ReceiverCounts& Counts() const { return counts_; }
    // Accepted but not yet committed (only while the database fails).
    std::size_t Waiting() const { return pending_.size(); }

    // Reads whatever is still queued on the socket and commits everything
    // accepted; used at shutdown so no accepted record is lost.
    void Drain();

signals:
    void StoreFailed(const QString& reason);

private:
    void ReadPending();
    void Commit();

    ScoreStore& store_;
    Clock clock_;
    mutable QUdpSocket socket_;  // reading an option is not const in Qt
    QTimer retry_;
    std::vector<ReceivedScore> pending_;
    ReceiverCounts counts_;
    bool failing_ = false;
};

}  // namespace quandrelo::server
