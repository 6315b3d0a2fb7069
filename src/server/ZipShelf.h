// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace quandrelo::server {

// The Plim Sets' ZIPs, kept as files in a folder of the server's own and
// made on a thread of their own, so that packing a large set never holds the
// page thread and a download is sent from its file, not from memory. A set
// whose files change (their names, sizes or times: the signature) is packed
// again; a download already under way goes on reading the file it opened.
class ZipShelf {
public:
    // What a set's ZIP holds: names in the archive and the files they come from.
    struct Contents {
        QString Signature;
        std::vector<std::pair<QString, QString>> Files;
    };

    ZipShelf();
    ~ZipShelf();
    ZipShelf(const ZipShelf&) = delete;
    ZipShelf& operator=(const ZipShelf&) = delete;

    enum class State { Ready, Packing, Failed };
    struct Found {
        State Now = State::Packing;
        QString Path;  // when ready
    };
    // The set's ZIP if one of these contents is on the shelf; else it is
    // asked for (once) and Packing comes back at once.
    Found Find(const QString& set, const Contents& contents);

    // Packings finished, for tests and the log.
    int Made() const;

private:
    struct Entry {
        QString Signature;
        State Now = State::Packing;
        QString Path;
    };
    void Run();

    QTemporaryDir folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::pair<QString, Contents>> queue_;
    std::map<QString, Entry> entries_;
    int made_ = 0;
    int serial_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quandrelo::server
