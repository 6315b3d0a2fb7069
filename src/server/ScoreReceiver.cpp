#include "server/ScoreReceiver.h"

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
    connect(&worker_, &StoringWorker::Committed, this, &ScoreReceiver::OnCommitted);
    sealTimer_.setSingleShot(true);
    sealTimer_.setInterval(kLongestBatchWait);
    connect(&sealTimer_, &QTimer::timeout, this, &ScoreReceiver::Seal);
}

bool ScoreReceiver::Listen(const QHostAddress& address, uint16_t port, QString* error) {
    if (!socket_.Bind(address, port, error)) return false;
    socket_.AskForReceiveBuffer(kWantedReceiveBuffer);
    readable_ = std::make_unique<QSocketNotifier>(socket_.Descriptor(), QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, &ScoreReceiver::ReadPending);
    return true;
}

uint16_t ScoreReceiver::Port() const { return socket_.Port(); }

int ScoreReceiver::ReceiveBufferBytes() const { return socket_.ReceiveBufferBytes(); }

void ScoreReceiver::ReadPending() {
    const std::size_t uncommitted = worker_.Snapshot().Waiting + batch_.Size();
    // Enough waits to be committed: the rest stays in the socket's buffer,
    // and reading goes on after the next commit.
    readable_->setEnabled(uncommitted < kMostUncommitted);
    if (uncommitted < kMostUncommitted) Read(std::min<std::size_t>(kMostUncommitted - uncommitted, kMostPerWakeUp));
    if (!batch_.Empty() && worker_.Idle()) Seal();
}

void ScoreReceiver::OnCommitted() {
    if (readable_ && !readable_->isEnabled()) ReadPending();
    else if (!batch_.Empty() && worker_.Idle()) Seal();
}

void ScoreReceiver::Read(std::size_t most) {
    // One more than a record, so a longer datagram reads as too long.
    char buffer[kScoreRecordLength + 1];
    for (std::size_t read = 0; read < most; ++read) {
        std::optional<DatagramSocket::Datagram> datagram = socket_.Receive(buffer, sizeof buffer);
        if (!datagram) break;
        ++received_;
        ParsedRecord parsed = ParseScoreRecord(std::string_view(buffer, datagram->Length));
        if (!parsed.Record) {
            ++refusedBy_[DescribeFault(parsed.Fault)];
            continue;
        }
        if (batch_.Empty()) sealTimer_.start();
        batch_.Scores.push_back(
            {std::move(*parsed.Record), clock_(), std::move(datagram->SenderAddress), datagram->SenderPort});
        if (batch_.Size() >= kMostPerBatch) Seal();
    }
}

void ScoreReceiver::Seal() {
    sealTimer_.stop();
    worker_.Submit(std::move(batch_));
    batch_ = {};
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
    counts.SystemDrops = socket_.SystemDrops();
    return counts;
}

void ScoreReceiver::Drain() {
    for (uint64_t start = received_; received_ - start < kMostReadAtStop;) {
        const uint64_t before = received_;
        Read(kMostPerWakeUp);
        if (received_ == before) break;
    }
    Seal();
    worker_.Finish();
}

}  // namespace quandrelo::server
