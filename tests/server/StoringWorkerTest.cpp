// SPDX-License-Identifier: GPL-3.0-or-later
// The receiver and the storing worker over a stand-in store that the test
// holds shut or makes fail: what waits in memory stays in short batches, and
// a failing database is tried again and reported once.

#include "server/ScoreReceiver.h"
#include "server/StoringWorker.h"
#include "GameDatagram.h"
#include "ServerTestApplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <numeric>

using namespace quandrelo::server;
using quandrelo::testing::GameDatagram;

namespace {

// Shared between the test and the store that lives on the worker's thread.
struct Gate {
    std::mutex Mutex;
    std::condition_variable Opened;
    bool Open = true;
    int FailuresLeft = 0;
    std::vector<std::size_t> Batches;  // sizes of the batches stored
};

class GatedStore : public BatchStore {
public:
    explicit GatedStore(std::shared_ptr<Gate> gate) : gate_(std::move(gate)) {}
    bool Store(const RecordBatch& batch, BatchOutcome*, QString* error) override {
        std::unique_lock lock(gate_->Mutex);
        gate_->Opened.wait(lock, [this] { return gate_->Open; });
        if (gate_->FailuresLeft != 0) {
            if (gate_->FailuresLeft > 0) --gate_->FailuresLeft;
            *error = "database is locked";
            return false;
        }
        gate_->Batches.push_back(batch.Size());
        return true;
    }

private:
    std::shared_ptr<Gate> gate_;
};

std::unique_ptr<StoringWorker> StartWorker(const std::shared_ptr<Gate>& gate) {
    auto worker = std::make_unique<StoringWorker>(std::chrono::milliseconds(20));
    QString error;
    EXPECT_TRUE(worker->Start([gate](QString*) { return std::make_unique<GatedStore>(gate); }, &error));
    return worker;
}

constexpr SenderRate kNoLimit{0, 1};

template <typename Done>
bool RunEventsUntil(Done done, int deadlineMs = 30000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < deadlineMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// What a crash can lose is what was read but not committed: while the
// database is held, that stays within one batch's worth and the rest waits
// on the socket; everything is stored once the database is free.
TEST(StoringWorkerTest, WhileTheDatabaseIsBusyLittleIsReadAndWhatIsWaitsInShortBatches) {
    quandrelo::testing::ServerTestApplication();
    auto gate = std::make_shared<Gate>();
    gate->Open = false;
    auto worker = StartWorker(gate);
    ScoreReceiver receiver(*worker, [] { return int64_t{1}; }, kNoLimit);
    QString error;
    ASSERT_TRUE(receiver.Listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();

    constexpr uint64_t kSent = 6001;
    QUdpSocket sender;
    const QByteArray datagram = GameDatagram(1, "Busy", "", 10);
    for (uint64_t i = 0; i < kSent; ++i) sender.writeDatagram(datagram, QHostAddress::LocalHost, receiver.Port());
    ASSERT_TRUE(RunEventsUntil([&] { return receiver.Counts().Received >= kMostUncommitted; }));
    // No more reading: the last part-filled batch is handed over by its age alone.
    EXPECT_TRUE(RunEventsUntil([&] { return worker->Snapshot().Waiting >= kMostUncommitted; }));
    const uint64_t readWhileHeld = receiver.Counts().Received;
    EXPECT_EQ(readWhileHeld, kMostPerBatch);
    EXPECT_EQ(worker->Snapshot().Waiting, readWhileHeld);

    {
        std::lock_guard lock(gate->Mutex);
        gate->Open = true;
    }
    gate->Opened.notify_all();
    EXPECT_TRUE(RunEventsUntil([&] { return receiver.Counts().Stored == kSent; }));
    receiver.Drain();

    EXPECT_EQ(receiver.Counts().SystemDrops, 0u);
    EXPECT_EQ(std::accumulate(gate->Batches.begin(), gate->Batches.end(), std::size_t{0}), kSent);
    for (std::size_t size : gate->Batches) EXPECT_LE(size, kMostPerBatch);
}

// Bursts with pauses between them, as games end: every one is stored
// without a stop to flush them, however reads and commits interleave.
TEST(StoringWorkerTest, BurstsAreStoredAsTheyComeWithoutAStop) {
    quandrelo::testing::ServerTestApplication();
    auto gate = std::make_shared<Gate>();
    auto worker = StartWorker(gate);
    ScoreReceiver receiver(*worker, [] { return int64_t{1}; }, kNoLimit);
    QString error;
    ASSERT_TRUE(receiver.Listen(QHostAddress::LocalHost, 0, &error)) << error.toStdString();

    constexpr int kBursts = 60, kPerBurst = 50;
    QUdpSocket sender;
    const QByteArray datagram = GameDatagram(2, "Burst", "", 10);
    for (int burst = 0; burst < kBursts; ++burst) {
        for (int i = 0; i < kPerBurst; ++i) sender.writeDatagram(datagram, QHostAddress::LocalHost, receiver.Port());
        RunEventsUntil([] { return false; }, 5);
    }
    EXPECT_TRUE(RunEventsUntil([&] { return receiver.Counts().Stored == kBursts * kPerBurst; }));
    receiver.Drain();
}

TEST(StoringWorkerTest, AFailingDatabaseIsTriedAgainAndReportedOnceUntilTheStopGivesUp) {
    quandrelo::testing::ServerTestApplication();
    struct Case {
        const char* What;
        int Failures;  // -1: fails for good
        uint64_t Stored, Waiting;
        int Recoveries;
    };
    for (const Case& c : {Case{"fails twice, then works", 2, 3, 0, 1}, Case{"fails for good", -1, 0, 3, 0}}) {
        SCOPED_TRACE(c.What);
        auto gate = std::make_shared<Gate>();
        gate->FailuresLeft = c.Failures;
        auto worker = StartWorker(gate);
        QSignalSpy failed(worker.get(), &StoringWorker::StoreFailed);
        QSignalSpy recovered(worker.get(), &StoringWorker::StoreRecovered);
        RecordBatch batch;
        batch.Scores.resize(3);
        worker->Submit(std::move(batch));
        EXPECT_TRUE(RunEventsUntil([&] { return failed.size() + recovered.size() == 1 + c.Recoveries; }));
        worker->Finish();
        QCoreApplication::processEvents();

        EXPECT_EQ(worker->Snapshot().Stored, c.Stored);
        EXPECT_EQ(worker->Snapshot().Waiting, c.Waiting);
        EXPECT_EQ(failed.size(), 1);
        EXPECT_EQ(recovered.size(), c.Recoveries);
    }
}

}  // namespace
