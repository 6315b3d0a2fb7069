// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/PageRoutes.h"
#include "server/ZipShelf.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace quandrelo::server {

// The Plim Sets in one folder, served under /plimsets/:
//   /plimsets/                         a card per set: background, block strip, author, download
//   /plimsets/<set>/background.jpg     the set's two pictures
//   /plimsets/<set>/blocks.bmp
//   /plimsets/<set>.zip                the set's folder as a ZIP, packed on a thread of its
//                                      own when first asked for (503 and a retry meanwhile)
// A request names a set and a file only by picking from what the folder
// lists; no path is ever made from it, so nothing outside the folder can be
// reached, links inside it that point out included. The listing is kept and
// made again only when the folder changes; the index page too, until a set
// folder changes (looked at every few seconds). Used on the page thread only.
class PlimSetPages {
public:
    explicit PlimSetPages(QString root);

    // For a path starting with /plimsets.
    PageReply Answer(const QString& path);

private:
    PageReply Index();
    PageReply Picture(const QString& set, const QString& file);
    PageReply Zip(const QString& set);
    // The set folder `name` of the root, if the root lists it.
    QString SetFolder(const QString& name);
    // The folder of a name the root listed, if it stays inside the root once
    // its links are followed; ending in "/".
    QString ListedFolder(const QString& listed) const;
    // The path of a present file in `folder` that stays inside the root, or empty.
    QString InsideFile(const QString& folder, const QString& name) const;

    // The sets the root lists, each with its folder; made again when the root changes.
    const std::vector<std::pair<QString, QString>>& Listed();

    QString root_;  // canonical, without a trailing "/"
    struct Stamp {
        int64_t ModifiedNs = -1;
        uint64_t Inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& path);
    Stamp listedAt_;
    std::vector<std::pair<QString, QString>> listed_;  // set name, its folder ending in "/", in listing order
    std::map<QString, QString> folders_;               // the same by name
    uint64_t indexStamp_ = 0;            // of the set folders when the index was made
    std::chrono::steady_clock::time_point foldersLookedAt_;
    QByteArray index_;
    std::unique_ptr<ZipShelf> zips_ = std::make_unique<ZipShelf>();
};

}  // namespace quandrelo::server
