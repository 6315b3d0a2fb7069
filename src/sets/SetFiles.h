// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quandrelo {

// The folders directly in the sets root, hidden ones left out.
struct SetFolderList {
    QStringList names;  // sorted without regard to case
    // Folders whose names are not UTF-8: no set name the game stores or hands
    // over can reach them, so they are counted instead of listed.
    int namesNotText = 0;
};

// The file system as the Plim Set folders are seen through it: the loader, the
// sound events and the browser ask only these questions. Names match without
// regard to case, and only what counts as present is ever found.
//
// Presence: a regular file (or a link to one) whose name does not begin with
// "."; a folder, a hidden file, a FIFO, a socket, a device or a dangling link
// does not count. A set folder counts when it holds a present file directly.
class SetFiles {
public:
    virtual ~SetFiles() = default;

    // The path of the present file called `name` directly in `folder`, or empty.
    // Among names differing only in case the exact spelling is tried first, then
    // the others in sorted order; the first that counts as present is found.
    virtual QString FindPresentFile(const QString& folder, const QString& name) const = 0;

    // The path (ending in "/") of the subfolder called `name` of `parent` that
    // counts as a set folder, or empty; the empty name stands for `parent`
    // itself. Names that would reach outside `parent` are never found.
    virtual QString FindSetFolder(const QString& parent, const QString& name) const = 0;

    // The folders directly in `parent` that the browser lists; nullopt when
    // `parent` cannot be listed at all.
    virtual std::optional<SetFolderList> ListSetFolders(const QString& parent) const = 0;

    // The lines of a small text file (see SplitTextLines), reading at most
    // kMaxTextFileBytes of it; nullopt when it cannot be read.
    virtual std::optional<QStringList> ReadTextLines(const QString& path) const = 0;

    static constexpr qint64 kMaxTextFileBytes = 64 * 1024;
};

}  // namespace quandrelo
