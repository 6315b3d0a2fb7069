// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/DatagramSocket.h"
#include "server/RecentScores.h"
#include "server/RecordBatch.h"
#include "server/SenderLimit.h"
#include "server/StoringWorker.h"

#include <QHostAddress>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace quandrelo::server {

struct ReceiverCounts {
    uint64_t Received = 0;     // every datagram read, good or bad
    uint64_t Stored = 0;       // committed to the database
    uint64_t Refused = 0;      // refused by the record check, the sender limit or the one-game-per-board rule
    std::map<std::string, uint64_t> RefusedBy;  // by the fault's description
    uint64_t Waiting = 0;      // accepted, not yet committed
    uint64_t SystemDrops = 0;  // dropped by the system before they could be read: the receive buffer was full
};

// Takes score datagrams off a UDP socket, checks each (reads it, holds its
// sender to the limit, then plays a game record again within the server's
// own bound) and hands the good ones to the
// storing worker in short batches: at once when the worker is free,
// else when a batch is full or its oldest record has waited kLongestBatchWait.
// It stops reading while kMostUncommitted records wait to be committed, and
// reads on after the next commit.
class ScoreReceiver : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<int64_t()>;  // milliseconds since 1970 UTC

    ScoreReceiver(StoringWorker& worker, Clock clock, SenderRate rate = {}, ServerRates work = {},
                  QObject* parent = nullptr);

    // Port 0 picks a free port; Port() then tells which.
    bool Listen(const QHostAddress& address, uint16_t port, QString* error);
    uint16_t Port() const;
    // What the system granted for the receive buffer, in bytes.
    int ReceiveBufferBytes() const;

    ReceiverCounts Counts() const;

    // Reads whatever is still queued on the socket, stores everything
    // accepted and finishes the worker; used at shutdown.
    void Drain();

private:
    void ReadPending();
    void Read(std::size_t most);
    void Take(std::string_view datagram, const sockaddr_storage& from, int64_t nowMs);
    void TakeGame(std::string_view datagram, const sockaddr_storage& from, int64_t nowMs);
    void Refuse(const char* reason) { ++refusedBy_[reason]; }
    void Seal();
    void OnCommitted();

    StoringWorker& worker_;
    Clock clock_;
    DatagramSocket socket_;
    std::unique_ptr<QSocketNotifier> readable_;
    QTimer sealTimer_;
    RecordBatch batch_;
    SenderLimit limit_;
    ServerRates work_;
    TokenBucket replays_;
    TokenBucket checkedGames_;
    RecentScores recent_;
    // Room for one read of many datagrams, each one byte longer than the
    // longest record so that a longer datagram reads as too long.
    static constexpr std::size_t kSlot = kLargestGameRecordDatagram + 1;
    std::vector<char> buffers_ = std::vector<char>(kSlot * DatagramSocket::kMostAtOnce);
    uint64_t received_ = 0;
    // Keyed by the reasons' own texts, which live as long as the program.
    std::unordered_map<const char*, uint64_t> refusedBy_;
};

}  // namespace quandrelo::server
