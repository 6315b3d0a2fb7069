// SPDX-License-Identifier: GPL-3.0-or-later
// Speed and robustness of the competition server on loopback. Each figure has
// a baseline measured in the same run:
//   BM_ReceiveOnly/kind     a bare loop that only reads the datagrams: kind 0 scores, 1 game records
//   BM_ReceiveAndStore/kind the real server, checking (a game record by replaying it) and storing
//                           durably (SQLite, WAL, synchronous=FULL)
//   BM_ServersOnPostgres/n  n server programs on one PostgreSQL database, the scores split between them
//   BM_SteadyFiveThousandPerSecond   5,000 datagrams/s for 10 s; counters say how many were stored
//   BM_TopFiftyPage/<rows>  the query and the page for 1,000 (baseline) and 1,000,000 stored scores
//   BM_PagesBesideIdleCrowd     page latency while 1,000 idle connections are held for 60 s,
//                               against the same fetches with no crowd
//   BM_PagesDuringFlood         a full-speed flood of 200,000 datagrams: what the server says it
//                               dropped, and page latency during it against no flood
//   BM_MemoryWhateverTheRequest the program's peak memory after hostile requests, against its
//                               peak after one ordinary page
//   BM_KilledAtFiftyThousandPerSecond   SIGKILL at a steady 50,000 datagrams/s: how many of those
//                               sent before the kill were not stored
//   BM_ZipDownloadsHeld/n       n clients asking for a set's ZIP and reading nothing (40 on a
//                               64 MiB set, 2,000 on a 0.5 MiB one): the program's peak memory,
//                               against its peak after one ordinary page
//   BM_PagesWhileAZipIsPacked   page latency while a 64 MiB set is packed, against none
//   BM_SlowDownload             a 16.8 MB ZIP read at 500 kB/s: whether it arrives whole
//   BM_ForgedJunkThenARealGame  junk from the player's own address, then the player's game
//   BM_ReplayFloodFromManySources  100,000 game records from 100,000 loopback addresses:
//                               how many were listed, against the server's bound
//   BM_IndexOfFiveThousandSets  the /plimsets/ index of 5,000 sets: the first answer (listing)
//                               against the ones after it

#include "server/CompetitionServer.h"
#include "server/Pages.h"
#include "server/ScoreStore.h"
#include "GameDatagram.h"
#include "PrivatePostgres.h"
#include "RawHttp.h"
#include "RunningServer.h"
#include "online/GameRecordDatagram.h"
#include "online/ScoreRecord.h"
#include "support/ChosenTurns.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <map>
#include <thread>

using namespace quandrelo::server;
using quandrelo::testing::GameDatagram;
using quandrelo::testing::GetRequest;
using quandrelo::testing::RawConnection;
using quandrelo::testing::RunningServer;

namespace {

constexpr int kPerBurst = 20'000;
// Datagrams in flight at most: the sender waits rather than overflow the
// receive buffer, so the figure is what the receiver can take, not how fast
// the kernel drops.
constexpr uint64_t kWindow = 4'000;

std::vector<QByteArray> Datagrams(int count) {
    std::vector<QByteArray> all;
    all.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        all.push_back(GameDatagram(1 + i % 5, QString("Player %1").arg(i % 997), "player@example.org", 1 + i % 20'000));
    return all;
}

// Whole games on medium boards with four block types, the game's defaults,
// played by a player who always takes the largest group.
struct PlayedGame {
    quandrelo::GameRecord Record;
    int32_t Total = 0;
};
const std::vector<PlayedGame>& MediumGames() {
    static const std::vector<PlayedGame> games = [] {
        std::vector<PlayedGame> played;
        for (uint64_t board = 1; played.size() < 512; ++board) {
            auto record = quandrelo::testing::PlayToTheEnd({2, 4, board * 7919, std::nullopt},
                                                           quandrelo::testing::Taking::Largest);
            const int32_t total = quandrelo::ReplayGameRecord(record).Result->Total;
            if (total > 0) played.push_back({std::move(record), total});
        }
        return played;
    }();
    return games;
}

// Game records as the game sends them, each of a name of its own, so that
// every one is stored: `round` keeps the names of one run apart from another's.
std::vector<QByteArray> GameRecordDatagrams(int count, int round) {
    std::vector<QByteArray> all;
    all.reserve(static_cast<std::size_t>(count));
    const auto& games = MediumGames();
    for (int i = 0; i < count; ++i) {
        const PlayedGame& game = games[static_cast<std::size_t>(i) % games.size()];
        const std::string name = "R" + std::to_string(round) + "-" + std::to_string(i);
        all.push_back(*quandrelo::BuildGameRecordDatagram(
            quandrelo::BuildScoreRecord(2, name, "player@example.org", game.Total), game.Record));
    }
    return all;
}

enum Kind { kScores = 0, kGameRecords = 1 };

std::vector<QByteArray> DatagramsOf(int kind, int count, int round) {
    return kind == kGameRecords ? GameRecordDatagrams(count, round) : Datagrams(count);
}

void ReportSizes(benchmark::State& state, const std::vector<QByteArray>& all) {
    double bytes = 0;
    for (const QByteArray& datagram : all) bytes += static_cast<double>(datagram.size());
    state.counters["bytes_per_datagram"] = bytes / static_cast<double>(all.size());
}

// Sends from its own thread over a plain socket, watching how far the receiver has got.
class Sender {
public:
    explicit Sender(uint16_t port) : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        target_.sin_family = AF_INET;
        target_.sin_port = htons(port);
        target_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~Sender() { ::close(socket_); }

    void Send(const QByteArray& datagram) {
        ::sendto(socket_, datagram.constData(), static_cast<std::size_t>(datagram.size()), 0,
                 reinterpret_cast<const sockaddr*>(&target_), sizeof target_);
    }

    // All of them, keeping at most kWindow ahead of *progress.
    std::thread SendWindowed(const std::vector<QByteArray>& all, const std::atomic<uint64_t>& progress, uint64_t base) {
        return std::thread([this, &all, &progress, base] {
            uint64_t sent = 0;
            for (const QByteArray& datagram : all) {
                // Asleep while the window is full: on two cores a spinning
                // sender would take the time the receiver needs.
                while (sent - (progress.load(std::memory_order_relaxed) - base) >= kWindow)
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                Send(datagram);
                ++sent;
            }
        });
    }

private:
    int socket_;
    sockaddr_in target_{};
};

// Runs the event loop until done() or the deadline; returns false on the deadline.
// Sleeps in the event loop like the server does, woken by datagrams or a 1 ms tick.
template <typename Done>
bool RunUntil(Done done, int deadlineMs) {
    QTimer tick;
    tick.start(1);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > deadlineMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void BM_ReceiveOnly(benchmark::State& state) {
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4 * 1024 * 1024);
    std::atomic<uint64_t> received{0};
    QObject::connect(&socket, &QUdpSocket::readyRead, [&] {
        char buffer[1401];
        while (socket.hasPendingDatagrams() && socket.readDatagram(buffer, sizeof buffer) >= 0)
            received.fetch_add(1, std::memory_order_relaxed);
    });
    const auto all = DatagramsOf(static_cast<int>(state.range(0)), kPerBurst, 0);
    Sender sender(socket.localPort());
    for (auto _ : state) {
        const uint64_t base = received.load();
        std::thread sending = sender.SendWindowed(all, received, base);
        const bool complete = RunUntil([&] { return received.load() - base >= kPerBurst; }, 10'000);
        sending.join();
        if (!complete) state.SkipWithError("datagrams lost");
    }
    state.SetItemsProcessed(state.iterations() * kPerBurst);
    ReportSizes(state, all);
}
BENCHMARK(BM_ReceiveOnly)->Arg(kScores)->Arg(kGameRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The whole server in this process, on loopback ports of its own.
struct StoringServer {
    QTemporaryDir folder;
    std::unique_ptr<CompetitionServer> server;
    std::atomic<uint64_t> progress{0};

    StoringServer() {
        ServerOptions options;
        options.ScorePort = 0;
        options.PagePort = 0;
        options.Database.FilePath = folder.filePath("scores.sqlite");
        options.Senders.PerSecond = 0;  // one sender, as fast as it can
        options.Work = ServerRatesFor(0);
        CompetitionServer::Failure failure;
        server = CompetitionServer::Start(options, &failure);
        if (!server) qFatal("cannot start the server: %s", qUtf8Printable(failure.Message));
    }
    ~StoringServer() { server->Stop(); }
    ReceiverCounts Counts() const { return server->Receiver().Counts(); }
    uint16_t ScorePort() const { return server->Receiver().Port(); }
    uint16_t PagePort() const { return server->Pages().Port(); }

    // The sender sees how many were read off the socket, which is what frees the buffer.
    bool WaitForStored(uint64_t target, int deadlineMs) {
        return RunUntil(
            [&] {
                const ReceiverCounts counts = Counts();
                progress.store(counts.Received, std::memory_order_relaxed);
                return counts.Stored >= target;
            },
            deadlineMs);
    }
};

void BM_ReceiveAndStore(benchmark::State& state) {
    StoringServer server;
    const int kind = static_cast<int>(state.range(0));
    std::vector<QByteArray> all = DatagramsOf(kind, kPerBurst, 0);
    Sender sender(server.ScorePort());
    int round = 0;
    for (auto _ : state) {
        if (kind == kGameRecords && round > 0) {
            state.PauseTiming();
            all = GameRecordDatagrams(kPerBurst, round);
            state.ResumeTiming();
        }
        ++round;
        const uint64_t base = server.Counts().Received;
        const uint64_t storedBefore = server.Counts().Stored;
        std::thread sending = sender.SendWindowed(all, server.progress, base);
        const bool complete = server.WaitForStored(storedBefore + kPerBurst, 20'000);
        sending.join();
        if (!complete) state.SkipWithError("records lost");
    }
    state.SetItemsProcessed(state.iterations() * kPerBurst);
    state.counters["stored"] = static_cast<double>(server.Counts().Stored);
    state.counters["refused"] = static_cast<double>(server.Counts().Refused);
    ReportSizes(state, all);
}
BENCHMARK(BM_ReceiveAndStore)->Arg(kScores)->Arg(kGameRecords)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The storing worker's share of a checked game: batches of 2,000 straight
// into the database, against the same count of scores alone.
void BM_StoreBatch(benchmark::State& state) {
    QTemporaryDir folder;
    DatabaseTarget target;
    target.FilePath = folder.filePath("scores.sqlite");
    QString error;
    auto store = ScoreStore::Open(target, ScoreStore::Use::Storing, &error);
    const auto& games = MediumGames();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RecordBatch batch;
        for (int i = 0; i < static_cast<int>(kMostPerBatch); ++i) {
            const PlayedGame& game = games[static_cast<std::size_t>(i) % games.size()];
            const std::string name = "R" + std::to_string(round) + "-" + std::to_string(i);
            if (state.range(0) == kScores) {
                batch.Scores.push_back({{2, name, "player@example.org", game.Total}, 1'700'000'000'000LL + i, "127.0.0.1", 5554});
            } else {
                CheckedGame checked{{2, name, "player@example.org", game.Total}, quandrelo::FormatBoardCode(game.Record.Code),
                                    quandrelo::FormatTurns(game.Record.Turns), 4, std::nullopt};
                batch.Games.push_back({std::move(checked), 1'700'000'000'000LL + i, "127.0.0.1", 5554, false});
            }
        }
        ++round;
        state.ResumeTiming();
        BatchOutcome outcome;
        if (!store->Store(batch, &outcome, &error)) state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMostPerBatch));
}
BENCHMARK(BM_StoreBatch)->Arg(kScores)->Arg(kGameRecords)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Scores (kind 0) or game records (kind 1) sent to n server programs at once,
// all storing into one private PostgreSQL database; the time until the
// database holds them all.
void BM_ServersOnPostgres(benchmark::State& state) {
    static std::unique_ptr<quandrelo::testing::PrivatePostgres> postgres;
    QString why;
    bool installed = true;
    if (!postgres) postgres = quandrelo::testing::PrivatePostgres::Start(&why, &installed);
    if (!postgres) return state.SkipWithError(qPrintable("no PostgreSQL: " + why));
    const int servers = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    const int kEach = kind == kGameRecords ? 20'000 : 60'000;
    static int round = 1000;
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "counting");
    const auto target = postgres->Target();
    db.setHostName(target.Host);
    db.setPort(target.Port);
    db.setUserName(target.User);
    db.setDatabaseName(target.DatabaseName);
    db.open();
    // Rows are numbered as they are stored; the highest number is read off the index.
    auto count = [&db] {
        QSqlQuery query("SELECT COALESCE(MAX(id), 0) FROM scores", db);
        return query.next() ? query.value(0).toULongLong() : 0;
    };
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<QTemporaryDir>> folders;
        std::vector<std::unique_ptr<RunningServer>> running;
        for (int i = 0; i < servers; ++i) {
            folders.push_back(std::make_unique<QTemporaryDir>());
            running.push_back(std::make_unique<RunningServer>(*folders.back(), QStringList{"--database", postgres->Url()}));
            if (!running.back()->WaitUntilListening()) return state.SkipWithError("a server did not start");
        }
        const uint64_t base = count();
        const auto all = DatagramsOf(kind, kEach, ++round);
        std::atomic<uint64_t> progress{base};
        std::vector<std::unique_ptr<Sender>> senders;
        state.ResumeTiming();
        std::vector<std::thread> sending;
        for (int i = 0; i < servers; ++i) {
            senders.push_back(std::make_unique<Sender>(running[static_cast<std::size_t>(i)]->ScorePort));
            // Each sender keeps its own window ahead of what the database holds.
            sending.push_back(std::thread([&, i] {
                uint64_t sent = 0;
                for (std::size_t j = static_cast<std::size_t>(i); j < all.size(); j += static_cast<std::size_t>(servers)) {
                    while (static_cast<int64_t>(sent) - static_cast<int64_t>(progress.load() - base) / servers >=
                           static_cast<int64_t>(kWindow))
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    senders[static_cast<std::size_t>(i)]->Send(all[j]);
                    ++sent;
                }
            }));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (progress.load() - base < static_cast<uint64_t>(kEach) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            progress = count();
        }
        for (auto& thread : sending) thread.join();
        state.PauseTiming();
        if (progress.load() - base < static_cast<uint64_t>(kEach)) state.SkipWithError("scores lost");
        for (auto& server : running) server->StopWith(SIGTERM);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kEach);
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("counting");
}
BENCHMARK(BM_ServersOnPostgres)
    ->Args({1, kScores})
    ->Args({2, kScores})
    ->Args({1, kGameRecords})
    ->Args({2, kGameRecords})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// 50 datagrams every 10 ms for 10 s, with no flow control: what a busy
// competition does. Every one sent must be stored.
void BM_SteadyFiveThousandPerSecond(benchmark::State& state) {
    constexpr int kSeconds = 10, kPerTick = 50, kTicksPerSecond = 100;
    const auto all = Datagrams(kSeconds * kTicksPerSecond * kPerTick);
    for (auto _ : state) {
        StoringServer server;
        Sender sender(server.ScorePort());
        std::atomic<bool> finished{false};
        std::thread sending([&] {
            auto next = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < all.size(); i += kPerTick) {
                std::this_thread::sleep_until(next);
                for (std::size_t j = i; j < i + kPerTick; ++j) sender.Send(all[j]);
                next += std::chrono::milliseconds(1000 / kTicksPerSecond);
            }
            finished = true;
        });
        RunUntil([&] { return finished.load(); }, (kSeconds + 5) * 1000);
        sending.join();
        server.WaitForStored(all.size(), 3000);
        const ReceiverCounts counts = server.Counts();
        state.counters["sent"] = static_cast<double>(all.size());
        state.counters["received"] = static_cast<double>(counts.Received);
        state.counters["stored"] = static_cast<double>(counts.Stored);
        state.counters["waiting"] = static_cast<double>(counts.Waiting);
        state.counters["dropped_by_system"] = static_cast<double>(counts.SystemDrops);
        state.counters["lost"] = static_cast<double>(all.size() - counts.Stored);
    }
}
BENCHMARK(BM_SteadyFiveThousandPerSecond)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// One store per row count, filled once by one bulk transaction.
ScoreStore& FilledStore(int rows) {
    static std::map<int, std::pair<std::unique_ptr<QTemporaryDir>, std::unique_ptr<ScoreStore>>> stores;
    auto& [folder, store] = stores[rows];
    if (!store) {
        folder = std::make_unique<QTemporaryDir>();
        DatabaseTarget target;
        target.FilePath = folder->filePath("scores.sqlite");
        QString error;
        store = ScoreStore::Open(target, ScoreStore::Use::Storing, &error);
        std::vector<ReceivedScore> batch;
        batch.reserve(static_cast<std::size_t>(rows));
        uint32_t random = 12345;
        for (int i = 0; i < rows; ++i) {
            random = random * 1103515245u + 12345u;
            batch.push_back({{1 + i % 5, "Player " + std::to_string(i % 9973), "player@example.org",
                              static_cast<int64_t>(random % 200'000) + 1},
                             1'700'000'000'000LL + i, "127.0.0.1", 5554});
        }
        BatchOutcome outcome;
        store->Store(RecordBatch{std::move(batch), {}}, &outcome, &error);
    }
    return *store;
}

void BM_TopFiftyPage(benchmark::State& state) {
    ScoreStore& store = FilledStore(static_cast<int>(state.range(0)));
    int size = 0;
    for (auto _ : state) {
        size = size % 5 + 1;
        QString error;
        const auto best = store.TopFifty(size, ScoreStore::Listing::Every, &error);
        benchmark::DoNotOptimize(TopFiftyPage(size, *best, false));
    }
}
BENCHMARK(BM_TopFiftyPage)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// Page fetches on fresh connections, one after another, timed from connect to close.
struct Fetches {
    std::vector<double> Ms;
    uint64_t Sent = 0, Answered = 0;

    double Percentile(double p) const {
        if (Ms.empty()) return 0;
        std::vector<double> sorted = Ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
    }
};

// Fetches a page every `gapMs` (0: back to back) until `stop`, on a thread of its own.
std::thread FetchUntil(uint16_t port, const std::atomic<bool>& stop, int gapMs, Fetches& out) {
    return std::thread([port, &stop, gapMs, &out] {
        int size = 0;
        while (!stop.load()) {
            size = size % 5 + 1;
            const auto start = std::chrono::steady_clock::now();
            const auto outcome =
                RawConnection(port).Talk(GetRequest("/top50.asp?size=" + QByteArray::number(size)), 5000);
            ++out.Sent;
            if (outcome.Answer.startsWith("HTTP/1.1 200")) {
                ++out.Answered;
                out.Ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            if (gapMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
        }
    });
}

Fetches FetchFor(uint16_t port, std::chrono::milliseconds period, int gapMs) {
    Fetches fetches;
    std::atomic<bool> stop{false};
    std::thread fetching = FetchUntil(port, stop, gapMs, fetches);
    RunUntil([] { return false; }, static_cast<int>(period.count()));
    stop = true;
    fetching.join();
    return fetches;
}

void Report(benchmark::State& state, const char* prefix, const Fetches& fetches) {
    state.counters[std::string(prefix) + "_fetches"] = static_cast<double>(fetches.Sent);
    state.counters[std::string(prefix) + "_answered"] = static_cast<double>(fetches.Answered);
    state.counters[std::string(prefix) + "_p50_ms"] = fetches.Percentile(0.50);
    state.counters[std::string(prefix) + "_p99_ms"] = fetches.Percentile(0.99);
}

// 1,000 connections that send nothing, each opened again as soon as the
// server's timeout closes it, for 60 s; meanwhile a page every 20 ms.
void BM_PagesBesideIdleCrowd(benchmark::State& state) {
    constexpr int kCrowd = 1000;
    for (auto _ : state) {
        StoringServer server;
        const uint16_t port = server.PagePort();
        const Fetches alone = FetchFor(port, std::chrono::seconds(5), 20);

        std::atomic<bool> stop{false};
        std::atomic<uint64_t> reopened{0};
        std::thread crowd([&] {
            std::vector<std::unique_ptr<RawConnection>> held;
            for (int i = 0; i < kCrowd; ++i) held.push_back(std::make_unique<RawConnection>(port));
            while (!stop.load()) {
                for (auto& connection : held) {
                    if (connection->StillOpen()) continue;
                    connection = std::make_unique<RawConnection>(port);
                    ++reopened;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
        Fetches beside;
        std::thread fetching = FetchUntil(port, stop, 20, beside);
        RunUntil([] { return false; }, 60'000);
        state.counters["open_at_end"] = server.server->Pages().OpenConnections();
        stop = true;
        fetching.join();
        crowd.join();

        Report(state, "alone", alone);
        Report(state, "crowd", beside);
        state.counters["crowd_reopened"] = static_cast<double>(reopened.load());
        state.counters["p99_ratio"] = beside.Percentile(0.99) / alone.Percentile(0.99);
    }
}
BENCHMARK(BM_PagesBesideIdleCrowd)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// 200,000 datagrams as fast as one thread can send them, with pages fetched
// back to back meanwhile.
void BM_PagesDuringFlood(benchmark::State& state) {
    constexpr int kFlood = 200'000;
    const auto all = Datagrams(kFlood);
    for (auto _ : state) {
        StoringServer server;
        const Fetches alone = FetchFor(server.PagePort(), std::chrono::seconds(3), 0);

        std::atomic<bool> stop{false};
        Fetches during;
        std::thread fetching = FetchUntil(server.PagePort(), stop, 0, during);
        Sender sender(server.ScorePort());
        std::atomic<bool> sent{false};
        const auto start = std::chrono::steady_clock::now();
        std::thread flooding([&] {
            for (const QByteArray& datagram : all) sender.Send(datagram);
            sent = true;
        });
        RunUntil([&] { return sent.load(); }, 60'000);
        const double floodMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        flooding.join();
        // Until every datagram is read or known dropped, and all read are stored,
        // pages are still fetched beside the work.
        RunUntil(
            [&] {
                const ReceiverCounts counts = server.Counts();
                return counts.Received + counts.SystemDrops == kFlood && counts.Stored == counts.Received;
            },
            30'000);
        stop = true;
        fetching.join();

        const ReceiverCounts counts = server.Counts();
        state.counters["sent"] = kFlood;
        state.counters["flood_ms"] = floodMs;
        state.counters["received"] = static_cast<double>(counts.Received);
        state.counters["stored"] = static_cast<double>(counts.Stored);
        state.counters["dropped_by_system"] = static_cast<double>(counts.SystemDrops);
        state.counters["unaccounted"] = kFlood - static_cast<double>(counts.Received + counts.SystemDrops);
        Report(state, "alone", alone);
        Report(state, "flood", during);
        state.counters["p99_ratio"] = during.Percentile(0.99) / alone.Percentile(0.99);
    }
}
BENCHMARK(BM_PagesDuringFlood)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

double PeakMegabytes(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return -1;
}

// The program itself, so its memory is its own: one ordinary page, then an
// endless request line, endless headers, a huge body, and 1,000 connections
// each holding a header just under the limit.
void BM_MemoryWhateverTheRequest(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        RunningServer server(folder, {}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        const qint64 pid = server.Process().processId();
        RawConnection(server.PagePort).Talk(GetRequest("/top50.asp?size=1"), 5000);
        state.counters["ordinary_MB"] = PeakMegabytes(pid);

        const QByteArray endless = QByteArray(64 << 20, 'a');
        RawConnection(server.PagePort).Talk("GET /" + endless, 20'000);
        QByteArray headers = "GET / HTTP/1.1\r\n";
        while (headers.size() < (64 << 20)) headers += "X-Filler: " + QByteArray(1000, 'v') + "\r\n";
        RawConnection(server.PagePort).Talk(headers, 20'000);
        RawConnection(server.PagePort).Talk("GET / HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n" + endless, 20'000);
        std::vector<std::unique_ptr<RawConnection>> held;
        const QByteArray almost = "GET / HTTP/1.1\r\nX-Filler: " + QByteArray(16'000, 'v');
        for (int i = 0; i < 1000; ++i) {
            held.push_back(std::make_unique<RawConnection>(server.PagePort));
            held.back()->Talk(almost, 5);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["hostile_MB"] = PeakMegabytes(pid);
        state.counters["ratio"] = state.counters["hostile_MB"] / state.counters["ordinary_MB"];
        held.clear();
        server.StopWith(SIGTERM);
    }
}
BENCHMARK(BM_MemoryWhateverTheRequest)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The UDP socket bound to `port` as /proc/net/udp shows it: bytes queued
// for reading, and datagrams the system dropped.
struct SocketQueue {
    double QueuedBytes = -1;
    double Dropped = -1;
};
SocketQueue QueueOn(uint16_t port) {
    QFile table("/proc/net/udp");
    if (!table.open(QIODevice::ReadOnly)) return {};
    const QByteArray local = ":" + QByteArray::number(port, 16).toUpper().rightJustified(4, '0');
    for (const QByteArray& line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() > 12 && fields[1].endsWith(local))
            return {static_cast<double>(fields[4].split(':').last().toLongLong(nullptr, 16)), fields.last().toDouble()};
    }
    return {};
}

// What one queued score datagram takes of a receive buffer, measured on a socket nobody reads.
double BytesPerQueuedDatagram() {
    QUdpSocket unread;
    unread.bind(QHostAddress::LocalHost, 0);
    Sender sender(unread.localPort());
    const QByteArray datagram = GameDatagram(1, "Measure", "", 1);
    for (int i = 0; i < 100; ++i) sender.Send(datagram);
    return QueueOn(unread.localPort()).QueuedBytes / 100;
}

// 500 datagrams every 10 ms, numbered by their score, for 3 s; then SIGKILL.
// A datagram sent and not stored was dropped by the system before the
// program could read it, was still queued on the socket, or was read but not
// committed: the last is what the crash lost, the others are counted apart.
void BM_KilledAtFiftyThousandPerSecond(benchmark::State& state) {
    constexpr int kPerTick = 500, kTicks = 300;
    for (auto _ : state) {
        QTemporaryDir folder;
        RunningServer server(folder, {}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        Sender sender(server.ScorePort);
        auto next = std::chrono::steady_clock::now();
        int sent = 0;
        for (int tick = 0; tick < kTicks; ++tick) {
            std::this_thread::sleep_until(next);
            for (int i = 0; i < kPerTick; ++i, ++sent) sender.Send(GameDatagram(5, "Steady", "", sent + 1));
            next += std::chrono::milliseconds(10);
        }
        const double bytesPerDatagram = BytesPerQueuedDatagram();
        server.Signal(SIGSTOP);
        const SocketQueue queue = QueueOn(server.ScorePort);
        server.Signal(SIGKILL);
        server.Process().waitForFinished(5000);

        int64_t stored = -1, highest = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "killed");
            db.setDatabaseName(folder.filePath("quandrelo-server/scores.sqlite"));
            if (db.open()) {
                QSqlQuery query("SELECT COUNT(*), MAX(score) FROM scores", db);
                if (query.next()) {
                    stored = query.value(0).toLongLong();
                    highest = query.value(1).toLongLong();
                }
            }
        }
        QSqlDatabase::removeDatabase("killed");
        state.counters["sent"] = sent;
        state.counters["stored"] = static_cast<double>(stored);
        const double queued = queue.QueuedBytes / bytesPerDatagram;
        const double lost = static_cast<double>(sent - stored) - queue.Dropped - queued;
        state.counters["dropped_by_system"] = queue.Dropped;
        state.counters["queued_on_socket"] = queued;
        state.counters["read_not_committed"] = lost;
        state.counters["read_not_committed_ms_at_50k"] = lost / 50.0;
        state.counters["newest_stored_behind_last_sent"] = static_cast<double>(sent - highest);
    }
}
BENCHMARK(BM_KilledAtFiftyThousandPerSecond)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// A folder of sets for the ZIP measures: `files` files of `bytes` each of
// noise (nothing to compress) in one set, "Set".
void MakeNoisySet(const QString& root, int files, int bytes) {
    QDir().mkpath(root + "/Set");
    QByteArray noise(bytes, Qt::Uninitialized);
    for (int i = 0; i < files; ++i) {
        QRandomGenerator(static_cast<quint32>(i + 1)).fillRange(reinterpret_cast<quint32*>(noise.data()), bytes / 4);
        QFile file(QString("%1/Set/sound%2.wav").arg(root).arg(i));
        if (file.open(QIODevice::WriteOnly)) file.write(noise);
    }
}

// Asks for the ZIP until it is packed; the milliseconds that took, or -1.
double WaitForZip(uint16_t port, const QByteArray& target) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300'000) {
        // HEAD: the answer's header alone, whatever the archive's size.
        const auto answer = RawConnection(port).Talk("HEAD " + target + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 5000);
        if (answer.Answer.startsWith("HTTP/1.1 200")) return static_cast<double>(clock.elapsed());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

void BM_ZipDownloadsHeld(benchmark::State& state) {
    const int clients = static_cast<int>(state.range(0));
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString sets = folder.filePath("sets");
        if (clients <= 40) MakeNoisySet(sets, 4, 16 << 20);
        else MakeNoisySet(sets, 1, 512 << 10);
        RunningServer server(folder, {"--plimsets", sets}, 8192, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        const qint64 pid = server.Process().processId();
        RawConnection(server.PagePort).Talk(GetRequest("/top50.asp?size=1"), 5000);
        state.counters["ordinary_MB"] = PeakMegabytes(pid);
        if (WaitForZip(server.PagePort, "/plimsets/Set.zip") < 0) return state.SkipWithError("never packed");
        state.counters["after_packing_MB"] = PeakMegabytes(pid);
        std::vector<std::unique_ptr<RawConnection>> held;
        for (int i = 0; i < clients; ++i) {
            held.push_back(std::make_unique<RawConnection>(server.PagePort));
            held.back()->Talk(GetRequest("/plimsets/Set.zip"), 1);
        }
        std::this_thread::sleep_for(std::chrono::seconds(3));
        state.counters["holding_MB"] = PeakMegabytes(pid);
        state.counters["ratio"] = state.counters["holding_MB"] / state.counters["ordinary_MB"];
        held.clear();
        server.StopWith(SIGTERM);
    }
}
BENCHMARK(BM_ZipDownloadsHeld)->Arg(40)->Arg(2000)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_PagesWhileAZipIsPacked(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString sets = folder.filePath("sets");
        MakeNoisySet(sets, 4, 16 << 20);
        RunningServer server(folder, {"--plimsets", sets}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        const Fetches quiet = FetchFor(server.PagePort, std::chrono::seconds(3), 0);
        Fetches packing;
        std::atomic<bool> stop{false};
        std::thread fetching = FetchUntil(server.PagePort, stop, 0, packing);
        const double packedMs = WaitForZip(server.PagePort, "/plimsets/Set.zip");
        stop = true;
        fetching.join();
        state.counters["packing_ms"] = packedMs;
        Report(state, "quiet", quiet);
        Report(state, "packing", packing);
        state.counters["p99_ratio"] = packing.Percentile(0.99) / std::max(quiet.Percentile(0.99), 0.001);
        server.StopWith(SIGTERM);
    }
}
BENCHMARK(BM_PagesWhileAZipIsPacked)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_SlowDownload(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString sets = folder.filePath("sets");
        MakeNoisySet(sets, 2, 8'400'000);  // 16.8 MB in all; one file may be at most 16 MiB
        RunningServer server(folder, {"--plimsets", sets}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        if (WaitForZip(server.PagePort, "/plimsets/Set.zip") < 0) return state.SkipWithError("never packed");
        QElapsedTimer clock;
        clock.start();
        const auto slow = RawConnection(server.PagePort).Sip(GetRequest("/plimsets/Set.zip"), 500'000, 120'000);
        const qsizetype bodyAt = slow.Answer.indexOf("\r\n\r\n") + 4;
        const QByteArray header = slow.Answer.left(bodyAt);
        const qsizetype lengthAt = header.indexOf("Content-Length: ") + 16;
        const double announced = header.mid(lengthAt, header.indexOf("\r\n", lengthAt) - lengthAt).toDouble();
        state.counters["seconds"] = static_cast<double>(clock.elapsed()) / 1000;
        state.counters["announced_MB"] = announced / 1e6;
        state.counters["received_MB"] = static_cast<double>(slow.Answer.size() - bodyAt) / 1e6;
        state.counters["whole"] = announced > 0 && announced == static_cast<double>(slow.Answer.size() - bodyAt);
        server.StopWith(SIGTERM);
    }
}
BENCHMARK(BM_SlowDownload)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// A datagram from `address` (any of 127.0.0.0/8 on loopback, as a forger would pick).
void SendFrom(uint32_t address, uint16_t port, const QByteArray& datagram) {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl(address);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0)
        ::sendto(socket, datagram.constData(), static_cast<std::size_t>(datagram.size()), 0,
                 reinterpret_cast<const sockaddr*>(&to), sizeof to);
    ::close(socket);
}

// Games on small boards, one per board, each stored under a name of its own.
std::vector<QByteArray> SmallGames(int count) {
    std::vector<QByteArray> all;
    for (uint64_t board = 1; static_cast<int>(all.size()) < count; ++board) {
        const auto record = quandrelo::testing::PlayToTheEnd({1, 3, board, std::nullopt}, quandrelo::testing::Taking::Largest);
        const int32_t total = quandrelo::ReplayGameRecord(record).Result->Total;
        if (total <= 0) continue;
        const std::string name = "F" + std::to_string(board);
        all.push_back(*quandrelo::BuildGameRecordDatagram(quandrelo::BuildScoreRecord(1, name, "", total), record));
    }
    return all;
}

std::map<std::string, int64_t> RefusalsIn(const QString& stopLines) {
    std::map<std::string, int64_t> refusals;
    static const QRegularExpression line("(\\d+) (over the [^,\\n]*|not [^,\\n]*)");
    for (auto match = line.globalMatch(stopLines); match.hasNext();) {
        const auto found = match.next();
        refusals[found.captured(2).toStdString()] += found.captured(1).toLongLong();
    }
    return refusals;
}

int64_t StoredRows(const QTemporaryDir& folder, const char* where) {
    int64_t rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "counting");
        db.setDatabaseName(folder.filePath("quandrelo-server/scores.sqlite"));
        if (db.open()) {
            QSqlQuery query(QString("SELECT COUNT(*) FROM scores WHERE %1").arg(where), db);
            if (query.next()) rows = query.value(0).toLongLong();
        }
    }
    QSqlDatabase::removeDatabase("counting");
    return rows;
}

void BM_ForgedJunkThenARealGame(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        RunningServer server(folder, {"--sender-rate", "1", "--game-rate", "50"}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        Sender player(server.ScorePort);
        for (int i = 0; i < 1000; ++i) player.Send(QByteArray(1 + i % 200, 'x'));
        for (const QByteArray& game : SmallGames(1)) {
            player.Send(game.mid(4, 81));
            player.Send(game);
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        server.StopWith(SIGTERM);
        state.counters["junk"] = 1000;
        state.counters["real_game_listed_checked"] = static_cast<double>(StoredRows(folder, "board_code IS NOT NULL"));
    }
}
BENCHMARK(BM_ForgedJunkThenARealGame)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_ReplayFloodFromManySources(benchmark::State& state) {
    constexpr int kSources = 100'000;
    const std::vector<QByteArray> games = SmallGames(kSources);
    for (auto _ : state) {
        QTemporaryDir folder;
        RunningServer server(folder, {"--sender-rate", "1", "--game-rate", "50"}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        QElapsedTimer clock;
        clock.start();
        // 127.1.0.0 upwards: each game from an address of its own.
        for (int i = 0; i < kSources; ++i) SendFrom(0x7F010000u + static_cast<uint32_t>(i), server.ScorePort, games[i]);
        const double seconds = static_cast<double>(clock.elapsed()) / 1000;
        std::this_thread::sleep_for(std::chrono::seconds(2));
        const QString stop = server.StopWith(SIGTERM);
        const double allowed = 200 + 50 * (seconds + 2);
        state.counters["sent"] = kSources;
        state.counters["send_seconds"] = seconds;
        state.counters["listed_checked"] = static_cast<double>(StoredRows(folder, "board_code IS NOT NULL"));
        state.counters["bound_for_that_time"] = allowed;
        state.counters["ratio_to_bound"] = state.counters["listed_checked"] / allowed;
        for (const auto& [reason, count] : RefusalsIn(stop))
            if (reason.starts_with("over the server")) state.counters["refused_over_server_bound"] += static_cast<double>(count);
    }
}
BENCHMARK(BM_ReplayFloodFromManySources)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

void BM_IndexOfFiveThousandSets(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir folder;
        const QString sets = folder.filePath("sets");
        for (int i = 0; i < 5000; ++i) {
            const QString set = QString("%1/Set %2").arg(sets).arg(i);
            QDir().mkpath(set);
            QFile author(set + "/author.txt");
            if (author.open(QIODevice::WriteOnly)) author.write(QByteArray("Author ") + QByteArray::number(i) + "\r\n");
        }
        RunningServer server(folder, {"--plimsets", sets}, 0, QUANDRELO_SERVER_PROGRAM);
        if (!server.WaitUntilListening()) return state.SkipWithError("the server did not start");
        auto timed = [&] {
            const auto start = std::chrono::steady_clock::now();
            const auto answer = RawConnection(server.PagePort).Talk(GetRequest("/plimsets/"), 30'000);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            return answer.Answer.startsWith("HTTP/1.1 200") ? ms : -1;
        };
        state.counters["first_ms"] = timed();
        std::vector<double> after;
        for (int i = 0; i < 50; ++i) after.push_back(timed());
        std::sort(after.begin(), after.end());
        state.counters["listed_p50_ms"] = after[25];
        state.counters["listed_p99_ms"] = after[49];
        state.counters["ratio"] = after[25] / state.counters["first_ms"];
        server.StopWith(SIGTERM);
    }
}
BENCHMARK(BM_IndexOfFiveThousandSets)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
