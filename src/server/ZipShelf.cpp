// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ZipShelf.h"

#include "server/ServerLog.h"
#include "server/ZipArchive.h"

#include <QDir>
#include <QFile>

namespace quandrelo::server {

ZipShelf::ZipShelf() : folder_(QDir::tempPath() + "/quandrelo-server-zips-XXXXXX") {
    thread_ = std::thread([this] { Run(); });
}

ZipShelf::~ZipShelf() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

ZipShelf::Found ZipShelf::Find(const QString& set, const Contents& contents) {
    std::lock_guard lock(mutex_);
    auto [found, added] = entries_.try_emplace(set);
    Entry& entry = found->second;
    if (!added && entry.Signature == contents.Signature) return {entry.Now, entry.Path};
    // New, or changed since it was packed: packed again. The old file stays
    // until the new one is ready, for downloads still reading it.
    entry.Signature = contents.Signature;
    entry.Now = State::Packing;
    queue_.emplace_back(set, contents);
    wake_.notify_one();
    return {State::Packing, {}};
}

int ZipShelf::Made() const {
    std::lock_guard lock(mutex_);
    return made_;
}

void ZipShelf::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        auto [set, contents] = std::move(queue_.front());
        queue_.pop_front();
        const QString path = folder_.filePath(QString("%1.zip").arg(++serial_));
        lock.unlock();
        QString problem;
        const bool written = folder_.isValid() && WriteZipFile(path, contents.Files, &problem);
        if (!folder_.isValid()) problem = "no folder to keep it in";
        if (!written) SayProblem(QString("cannot make the ZIP of the Plim Set %1: %2").arg(set, problem));
        lock.lock();
        ++made_;
        Entry& entry = entries_[set];
        // A newer request for the set may have come meanwhile: only what was
        // packed for the signature asked for now counts.
        if (entry.Signature != contents.Signature) {
            QFile::remove(path);
            continue;
        }
        if (!entry.Path.isEmpty()) QFile::remove(entry.Path);
        entry.Now = written ? State::Ready : State::Failed;
        entry.Path = written ? path : QString();
    }
}

}  // namespace quandrelo::server
