#include "server/ScoreReceiver.h"

#include <QVariant>

#include <linux/sock_diag.h>
#include <sys/socket.h>

#include <numeric>

namespace quandrelo::server {

namespace {

// Enough for a few seconds of a busy competition while a commit syncs to disk.
constexpr int kWantedReceiveBuffer = 4 * 1024 * 1024;
// A wake-up reads at most this many before the event loop runs again.
constexpr std::size_t kMostPerWakeUp = 2000;
// At the stop, what is still queued is read up to this many, so that a
// sender that never stops cannot hold the stop back.
constexpr uint64_t kMostReadAtStop = 100'000;

}  // namespace

ScoreReceiver::ScoreReceiver(StoringWorker& worker, Clock clock, QObject* parent)
    : QObject(parent), worker_(worker), clock_(std::move(clock)) {
    connect(&socket_, &QUdpSocket::readyRead, this, &ScoreReceiver::ReadPending);
    connect(&worker_, &StoringWorker::Committed, this, &ScoreReceiver::ReadPending);
    sealTimer_.setSingleShot(true);
    sealTimer_.setInterval(kLongestBatchWait);
    connect(&sealTimer_, &QTimer::timeout, this, &ScoreReceiver::Seal);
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
    const std::size_t uncommitted = worker_.Snapshot().Waiting + batch_.Size();
    if (uncommitted < kMostUncommitted) Read(std::min<std::size_t>(kMostUncommitted - uncommitted, kMostPerWakeUp));
    if (!batch_.Empty() && worker_.Idle()) Seal();
}

void ScoreReceiver::Read(std::size_t most) {
    // One more than a record, so a longer datagram reads as too long.
    char buffer[kScoreRecordLength + 1];
    QHostAddress sender;
    quint16 senderPort = 0;
    for (std::size_t read = 0; read < most && socket_.hasPendingDatagrams(); ++read) {
        const qint64 length = socket_.readDatagram(buffer, sizeof buffer, &sender, &senderPort);
        if (length < 0) break;
        ++received_;
        ParsedRecord parsed = ParseScoreRecord(std::string_view(buffer, static_cast<std::size_t>(length)));
        if (!parsed.Record) {
            ++refusedBy_[DescribeFault(parsed.Fault)];
            continue;
        }
        if (batch_.Empty()) sealTimer_.start();
        batch_.Scores.push_back({std::move(*parsed.Record), clock_(), sender.toString(), senderPort});
        if (batch_.Size() >= kMostPerBatch) Seal();
    }
}

void ScoreReceiver::Seal() {
    sealTimer_.stop();
    worker_.Submit(std::move(batch_));
    batch_ = {};
}

uint64_t ScoreReceiver::SystemDrops() const {
    // The socket's own drop counter, readable at any time; a counter carried
    // by each datagram would miss the drops after the last one read.
    uint32_t memory[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof memory;
    const auto descriptor = static_cast<int>(socket_.socketDescriptor());
    if (descriptor < 0 || ::getsockopt(descriptor, SOL_SOCKET, SO_MEMINFO, memory, &length) != 0 ||
        length <= SK_MEMINFO_DROPS * sizeof(uint32_t))
        return 0;
    return memory[SK_MEMINFO_DROPS];
}

ReceiverCounts ScoreReceiver::Counts() const {
    const StoringWorker::Counts storing = worker_.Snapshot();
    ReceiverCounts counts;
    counts.Received = received_;
    counts.Stored = storing.Stored;
    counts.RefusedBy = refusedBy_;
    counts.Refused = std::accumulate(refusedBy_.begin(), refusedBy_.end(), uint64_t{0},
                                     [](uint64_t sum, const auto& reason) { return sum + reason.second; });
    counts.Waiting = storing.Waiting + batch_.Size();
    counts.SystemDrops = SystemDrops();
    return counts;
}

void ScoreReceiver::Drain() {
    for (uint64_t start = received_; socket_.hasPendingDatagrams() && received_ - start < kMostReadAtStop;) {
        const uint64_t before = received_;
        Read(kMostPerWakeUp);
        if (received_ == before) break;
    }
    Seal();
    worker_.Finish();
}

}  // namespace quandrelo::server
