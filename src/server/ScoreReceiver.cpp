// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ScoreReceiver.h"

#include <netinet/in.h>

#include <numeric>

namespace quandrelo::server {

namespace {

// Enough for a few seconds of a busy competition while a commit syncs to disk.
constexpr int kWantedReceiveBuffer = 4 * 1024 * 1024;
// A wake-up reads at most this many before the event loop runs again.
constexpr std::size_t kMostPerWakeUp = 2000;
constexpr const char* kOverTheLimit = "over the sender's limit of records a second";
constexpr const char* kOverTheReplays = "over the server's limit of game records played a second";
constexpr const char* kOverTheCheckedGames = "over the server's limit of checked games a second";
constexpr const char* kNotBetter = "checked game not above the same name's on that board";
constexpr const char* kNameTaken = "checked game under a name another player's key holds";
constexpr const char* kSameGameOtherName = "checked game already stored under another name";
constexpr const char* kNoName = "checked game under no name of its own";

// The sender's address and port as bytes, for matching a game to its score.
std::string_view SenderAddressBytes(const sockaddr_storage& from) {
    const std::size_t length = from.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    return {reinterpret_cast<const char*>(&from), length};
}

bool IsOwnName(const std::string& name) { return !name.empty() && name != kDefaultOnlineName; }

// At the stop, what is still queued is read up to this many, so that a
// sender that never stops cannot hold the stop back.
constexpr uint64_t kMostReadAtStop = 100'000;

}  // namespace

ScoreReceiver::ScoreReceiver(StoringWorker& worker, Clock clock, SenderRate rate, ServerRates work, QObject* parent)
    : QObject(parent),
      worker_(worker),
      clock_(std::move(clock)),
      limit_(rate),
      work_(work),
      replays_(work.Replays, clock_()),
      checkedGames_(work.CheckedGames, clock_()) {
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
    DatagramSocket::Datagram datagrams[DatagramSocket::kMostAtOnce];
    for (std::size_t read = 0; read < most;) {
        const std::size_t got = socket_.ReceiveMany(buffers_.data(), kSlot, datagrams,
                                                    std::min(most - read, DatagramSocket::kMostAtOnce));
        if (got == 0) break;
        read += got;
        received_ += got;
        const int64_t now = clock_();
        for (std::size_t i = 0; i < got; ++i) {
            Take(std::string_view(buffers_.data() + i * kSlot, datagrams[i].Length), datagrams[i].From, now);
            if (batch_.Size() >= kMostPerBatch) Seal();
        }
    }
}

// Every datagram is read before its sender's allowance is spent, so junk
// from a forged address costs the real sender nothing; a game record is
// played again only after that, within the server's own bound.
void ScoreReceiver::Take(std::string_view datagram, const sockaddr_storage& from, int64_t nowMs) {
    if (IsGameRecord(datagram)) return TakeGame(datagram, from, nowMs);
    ParsedRecord parsed = ParseScoreRecord(datagram);
    if (!parsed.Record) return Refuse(DescribeFault(parsed.Fault));
    if (!limit_.Admit(from, parsed.Record->Name, nowMs)) return Refuse(kOverTheLimit);
    uint16_t port = 0;
    recent_.Remember(SenderAddressBytes(from), datagram, nowMs);
    if (batch_.Empty()) sealTimer_.start();
    QString address = AddressText(from, &port);
    batch_.Scores.push_back({std::move(*parsed.Record), nowMs, std::move(address), port});
}

void ScoreReceiver::TakeGame(std::string_view datagram, const sockaddr_storage& from, int64_t nowMs) {
    GameReading reading = ReadGameRecord(datagram, nowMs);
    if (!reading.Game) return Refuse(reading.Refusal);
    // Everyone who never chose a name shares the default one: it is never
    // bound to a player and never listed as checked.
    if (!IsOwnName(reading.Game->Record.Name)) return Refuse(kNoName);
    const std::string& player = reading.Game->PlayerKey.empty() ? reading.Game->Record.Name : reading.Game->PlayerKey;
    if (!limit_.Admit(from, player, nowMs)) return Refuse(kOverTheLimit);
    if (!replays_.Take(work_.Replays, nowMs)) return Refuse(kOverTheReplays);
    const std::string_view score = reading.Game->ScoreBytes;
    GameCheck check = ReplayReadGame(std::move(*reading.Game));
    if (!check.Game) return Refuse(check.Refusal);
    if (!checkedGames_.Take(work_.CheckedGames, nowMs)) return Refuse(kOverTheCheckedGames);
    uint16_t port = 0;
    QString address = AddressText(from, &port);
    ReceivedGame game{std::move(*check.Game), nowMs, std::move(address), port, false};
    // The score its game sent just before came here: the game replaces it
    // where it is stored. Any other game looks for none.
    game.ReplacesScore = recent_.Forget(SenderAddressBytes(from), score, nowMs);
    if (batch_.Empty()) sealTimer_.start();
    batch_.Games.push_back(std::move(game));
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
    for (const auto& [reason, count] : refusedBy_) counts.RefusedBy[reason] += count;
    if (storing.NotBetter > 0) counts.RefusedBy[kNotBetter] += storing.NotBetter;
    if (storing.NameTaken > 0) counts.RefusedBy[kNameTaken] += storing.NameTaken;
    if (storing.SameGameOtherName > 0) counts.RefusedBy[kSameGameOtherName] += storing.SameGameOtherName;
    counts.Refused = std::accumulate(counts.RefusedBy.begin(), counts.RefusedBy.end(), uint64_t{0},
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
