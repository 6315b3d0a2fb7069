// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/RecordBatch.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace quandrelo::server {

// Stores batches of accepted records on a thread of its own, so that neither
// the score socket nor the pages ever wait for the database: a commit's sync,
// or a lock another program holds, stalls only this thread. A batch that
// fails stays first in line and is tried again a second later; waiting
// batches are joined into transactions of up to kMostPerBatch records. The
// receiver keeps what waits here bounded (kMostUncommitted).
class StoringWorker : public QObject {
    Q_OBJECT
public:
    using StoreMaker = std::function<std::unique_ptr<BatchStore>(QString* error)>;

    struct Counts {
        uint64_t Stored = 0;      // committed
        uint64_t NotBetter = 0;   // checked games left out by the commit: the name has a better one on that board
        uint64_t NameTaken = 0;   // ... the name is bound to another player's key
        uint64_t SameGameOtherName = 0;  // ... the same turns on that board are stored under another name
        std::size_t Waiting = 0;  // handed over, not yet committed
    };

    explicit StoringWorker(std::chrono::milliseconds retry = std::chrono::seconds(1), QObject* parent = nullptr);
    ~StoringWorker() override;

    // Makes the store on the worker's thread, where it stays; false with
    // *error when it cannot be made.
    bool Start(const StoreMaker& makeStore, QString* error);

    // Queues the batch and returns at once.
    void Submit(RecordBatch batch);
    // Nothing queued and nothing being stored.
    bool Idle() const;
    Counts Snapshot() const;

    // Stores everything queued, trying each batch once more at most, and
    // ends the thread. Nothing can be submitted afterwards.
    void Finish();

signals:
    // Emitted from the worker's thread after each commit.
    void Committed();
    // Emitted from the worker's thread when storing starts failing, and when
    // it works again.
    void StoreFailed(const QString& reason);
    void StoreRecovered();

private:
    void Run();
    RecordBatch TakeNext();

    const std::chrono::milliseconds retry_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<RecordBatch> queue_;
    std::size_t queued_ = 0;    // records in queue_
    std::size_t inFlight_ = 0;  // records being stored
    Counts counts_;
    bool finishing_ = false;
    bool failing_ = false;
    std::unique_ptr<BatchStore> store_;  // made, used and destroyed on thread_
    std::thread thread_;
};

}  // namespace quandrelo::server
