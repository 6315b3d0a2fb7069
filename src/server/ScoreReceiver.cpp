#include "server/ScoreReceiver.h"

#include <QVariant>

namespace quandrelo::server {

namespace {

// Enough for a few seconds of a busy competition while a commit syncs to disk.
constexpr int kWantedReceiveBuffer = 4 * 1024 * 1024;
// A wake-up reads at most this many before committing, to bound the batch.
constexpr int kMostPerBatch = 20'000;
// While the database fails, accepted records wait in memory up to this many.
constexpr std::size_t kMostWaiting = 200'000;
constexpr int kRetryMs = 1000;

}  // namespace

ScoreReceiver::ScoreReceiver(ScoreStore& store, Clock clock, QObject* parent)
    : QObject(parent), store_(store), clock_(std::move(clock)) {
    connect(&socket_, &QUdpSocket::readyRead, this, &ScoreReceiver::ReadPending);
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &ScoreReceiver::Commit);
}

bool ScoreReceiver::Listen(const QHostAddress& address, uint16_t port, QString* error) {
    if (!socket_.bind(address, port, QAbstractSocket::DontShareAddress)) {
        *error = socket_.errorString();
        return false;
    }
    socket_.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kWantedReceiveBuffer);
    return true;
}

uint16_t ScoreReceiver::Port() const { return socket_.localPort(); }

int ScoreReceiver::ReceiveBufferBytes() const {
    return socket_.socketOption(QAbstractSocket::ReceiveBufferSizeSocketOption).toInt();
}

void ScoreReceiver::ReadPending() {
    // One more than a record, so a longer datagram reads as too long.
    char buffer[kScoreRecordLength + 1];
    QHostAddress sender;
    quint16 senderPort = 0;
    int read = 0;
    while (read < kMostPerBatch && socket_.hasPendingDatagrams()) {
        const qint64 length = socket_.readDatagram(buffer, sizeof buffer, &sender, &senderPort);
        if (length < 0) break;
        ++read;
        ++counts_.Received;
        ParsedRecord parsed = ParseScoreRecord(std::string_view(buffer, static_cast<std::size_t>(length)));
        if (!parsed.Record) {
            ++counts_.Dropped;
            ++counts_.DroppedBy[static_cast<std::size_t>(parsed.Fault)];
            continue;
        }
        pending_.push_back({std::move(*parsed.Record), clock_(), sender.toString(), senderPort});
    }
    if (!retry_.isActive()) Commit();
}

void ScoreReceiver::Commit() {
    if (pending_.empty()) return;
    QString reason;
    if (store_.Store(pending_, &reason)) {
        counts_.Stored += pending_.size();
        pending_.clear();
        failing_ = false;
        return;
    }
    if (!failing_) emit StoreFailed(reason);
    failing_ = true;
    if (pending_.size() > kMostWaiting) {
        const std::size_t excess = pending_.size() - kMostWaiting;
        counts_.Lost += excess;
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(excess));
    }
    retry_.start();
}

void ScoreReceiver::Drain() {
    retry_.stop();
    while (socket_.hasPendingDatagrams()) {
        const uint64_t before = counts_.Received;
        ReadPending();
        if (failing_ || counts_.Received == before) break;
    }
    retry_.stop();
    Commit();
    retry_.stop();
}

}  // namespace quandrelo::server
