// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/StoringWorker.h"

#include <future>

namespace quandrelo::server {

StoringWorker::StoringWorker(std::chrono::milliseconds retry, QObject* parent) : QObject(parent), retry_(retry) {}

StoringWorker::~StoringWorker() { Finish(); }

// The worker thread makes the store and answers through the promise; blocking on the future here
// means Start returns only after the store exists or has failed.
bool StoringWorker::Start(const StoreMaker& makeStore, QString* error) {
    std::promise<QString> opened;
    std::future<QString> problem = opened.get_future();
    thread_ = std::thread([this, &makeStore, &opened] {
        QString why;
        store_ = makeStore(&why);
        const bool made = store_ != nullptr;
        opened.set_value(made ? QString() : why);
        if (made) Run();
    });
    const QString why = problem.get();
    if (why.isEmpty() && store_) return true;
    thread_.join();
    *error = why;
    return false;
}

void StoringWorker::Submit(RecordBatch batch) {
    if (batch.Empty()) return;
    {
        std::lock_guard lock(mutex_);
        queued_ += batch.Size();
        queue_.push_back(std::move(batch));
    }
    wake_.notify_one();
}

bool StoringWorker::Idle() const {
    std::lock_guard lock(mutex_);
    return queue_.empty() && inFlight_ == 0;
}

StoringWorker::Counts StoringWorker::Snapshot() const {
    std::lock_guard lock(mutex_);
    Counts counts = counts_;
    counts.Waiting = queued_ + inFlight_;
    return counts;
}

void StoringWorker::Finish() {
    {
        std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

RecordBatch StoringWorker::TakeNext() {
    RecordBatch batch = std::move(queue_.front());
    queue_.pop_front();
    // The first batch is taken whole, whatever its size, and later ones join only while the sum
    // stays within kMostPerBatch: with a limit of 500, waiting batches of 300, 150 and 100 become
    // one of 450, and the 100 stays first in line.
    while (!queue_.empty() && batch.Size() + queue_.front().Size() <= kMostPerBatch) {
        batch.Take(std::move(queue_.front()));
        queue_.pop_front();
    }
    queued_ -= batch.Size();
    inFlight_ = batch.Size();
    return batch;
}

void StoringWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return finishing_ || !queue_.empty(); });
        if (queue_.empty()) break;
        RecordBatch batch = TakeNext();
        lock.unlock();
        QString reason;
        BatchOutcome outcome;
        const bool stored = store_->Store(batch, &outcome, &reason);
        lock.lock();
        const bool wasFailing = failing_;
        failing_ = !stored;
        if (stored) {
            // With 120 records in flight and 5 left out by the commit, Stored rises by 115.
            counts_.Stored += inFlight_ - outcome.LeftOut();
            counts_.NotBetter += outcome.NotBetter;
            counts_.NameTaken += outcome.NameTaken;
            counts_.SameGameOtherName += outcome.SameGameOtherName;
        } else {
            queued_ += inFlight_;
            queue_.push_front(std::move(batch));
        }
        inFlight_ = 0;
        // The mutex is released before emitting because a directly connected slot runs on this
        // thread and may call Snapshot or Idle; failure and recovery are signalled only when the
        // state changes, not on every retry.
        lock.unlock();
        if (stored && wasFailing) emit StoreRecovered();
        if (!stored && !wasFailing) emit StoreFailed(reason);
        if (stored) emit Committed();
        lock.lock();
        if (stored) continue;
        // A failure during Finish ends the loop with the batch still queued, so Snapshot's Waiting
        // stays above zero.
        if (finishing_) break;
        wake_.wait_for(lock, retry_, [this] { return finishing_; });
    }
    lock.unlock();
    // Destroyed here, on the thread that made it.
    store_.reset();
}

}  // namespace quandrelo::server
