#pragma once

#include "server/PageRoutes.h"

#include <QString>

#include <map>

namespace quandrelo::server {

// The Plim Sets in one folder, served under /plimsets/:
//   /plimsets/                         a card per set: background, block strip, author, download
//   /plimsets/<set>/background.jpg     the set's two pictures
//   /plimsets/<set>/blocks.bmp
//   /plimsets/<set>.zip                the set's folder as a ZIP, made when first asked for
// A request names a set and a file only by picking from what the folder
// lists; no path is ever made from it, so nothing outside the folder can be
// reached, links inside it that point out included. Used on the page thread only.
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
    QString SetFolder(const QString& name) const;
    // The folder of a name the root listed, if it stays inside the root once
    // its links are followed; ending in "/".
    QString ListedFolder(const QString& listed) const;
    // The path of a present file in `folder` that stays inside the root, or empty.
    QString InsideFile(const QString& folder, const QString& name) const;

    QString root_;  // canonical, without a trailing "/"
    struct Zipped {
        QString Signature;  // the files' names, sizes and times when it was made
        QByteArray Bytes;
    };
    std::map<QString, Zipped> zips_;
};

}  // namespace quandrelo::server
