// Speed of the competition server on loopback. Each figure has a baseline
// measured in the same run:
//   BM_ReceiveOnly          a bare loop that only reads the datagrams
//   BM_ReceiveAndStore      the real receiver, checking and storing durably (SQLite, WAL, synchronous=FULL)
//   BM_SteadyFiveThousandPerSecond   5,000 datagrams/s for 10 s; counters say how many were stored
//   BM_TopFiftyPage/<rows>  the query and the page for 1,000 (baseline) and 1,000,000 stored scores

#include "server/Pages.h"
#include "server/ScoreReceiver.h"
#include "server/ScoreStore.h"
#include "GameDatagram.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUdpSocket>

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace quandrelo::server;
using quandrelo::testing::GameDatagram;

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
        all.push_back(GameDatagram(1 + i % 5, QString("Player %1").arg(i % 997), "player@example.org", 1 + i));
    return all;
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
                while (sent - (progress.load(std::memory_order_relaxed) - base) >= kWindow) std::this_thread::yield();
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
        char buffer[82];
        while (socket.hasPendingDatagrams() && socket.readDatagram(buffer, sizeof buffer) >= 0)
            received.fetch_add(1, std::memory_order_relaxed);
    });
    const auto all = Datagrams(kPerBurst);
    Sender sender(socket.localPort());
    for (auto _ : state) {
        const uint64_t base = received.load();
        std::thread sending = sender.SendWindowed(all, received, base);
        const bool complete = RunUntil([&] { return received.load() - base >= kPerBurst; }, 10'000);
        sending.join();
        if (!complete) state.SkipWithError("datagrams lost");
    }
    state.SetItemsProcessed(state.iterations() * kPerBurst);
}
BENCHMARK(BM_ReceiveOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

struct StoringServer {
    QTemporaryDir folder;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreReceiver> receiver;
    std::atomic<uint64_t> progress{0};

    StoringServer() {
        DatabaseTarget target;
        target.FilePath = folder.filePath("scores.sqlite");
        QString error;
        store = ScoreStore::Open(target, &error);
        receiver = std::make_unique<ScoreReceiver>(*store, [] { return QDateTime::currentMSecsSinceEpoch(); });
        receiver->Listen(QHostAddress::LocalHost, 0, &error);
    }
    // The receiver's counts belong to this thread; the sender sees a copy of
    // how many were read off the socket, which is what frees the buffer.
    bool WaitForStored(uint64_t target, int deadlineMs) {
        return RunUntil(
            [&] {
                progress.store(receiver->Counts().Received, std::memory_order_relaxed);
                return receiver->Counts().Stored >= target;
            },
            deadlineMs);
    }
};

void BM_ReceiveAndStore(benchmark::State& state) {
    StoringServer server;
    const auto all = Datagrams(kPerBurst);
    Sender sender(server.receiver->Port());
    for (auto _ : state) {
        const uint64_t base = server.receiver->Counts().Received;
        std::thread sending = sender.SendWindowed(all, server.progress, base);
        const bool complete = server.WaitForStored(base + kPerBurst, 20'000);
        sending.join();
        if (!complete) state.SkipWithError("records lost");
    }
    state.SetItemsProcessed(state.iterations() * kPerBurst);
    QString error;
    state.counters["stored"] = static_cast<double>(server.store->Count(&error).value_or(-1));
}
BENCHMARK(BM_ReceiveAndStore)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// 50 datagrams every 10 ms for 10 s, with no flow control: what a busy
// competition does. Every one sent must be stored.
void BM_SteadyFiveThousandPerSecond(benchmark::State& state) {
    constexpr int kSeconds = 10, kPerTick = 50, kTicksPerSecond = 100;
    const auto all = Datagrams(kSeconds * kTicksPerSecond * kPerTick);
    for (auto _ : state) {
        StoringServer server;
        Sender sender(server.receiver->Port());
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
        const auto& counts = server.receiver->Counts();
        state.counters["sent"] = static_cast<double>(all.size());
        state.counters["stored"] = static_cast<double>(counts.Stored);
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
        store = ScoreStore::Open(target, &error);
        std::vector<ReceivedScore> batch;
        batch.reserve(static_cast<std::size_t>(rows));
        uint32_t random = 12345;
        for (int i = 0; i < rows; ++i) {
            random = random * 1103515245u + 12345u;
            batch.push_back({{1 + i % 5, "Player " + std::to_string(i % 9973), "player@example.org",
                              static_cast<int64_t>(random % 200'000) + 1},
                             1'700'000'000'000LL + i, "127.0.0.1", 5554});
        }
        store->Store(batch, &error);
    }
    return *store;
}

void BM_TopFiftyPage(benchmark::State& state) {
    ScoreStore& store = FilledStore(static_cast<int>(state.range(0)));
    int size = 0;
    for (auto _ : state) {
        size = size % 5 + 1;
        QString error;
        const auto best = store.TopFifty(size, &error);
        benchmark::DoNotOptimize(TopFiftyPage(size, *best));
    }
}
BENCHMARK(BM_TopFiftyPage)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
