// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/DiskSetFiles.h"

#include <QFile>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "sets/SetFolders.h"
#include "sets/TextFileLines.h"

namespace quandrelo {

namespace {

namespace fs = std::filesystem;

fs::path ToPath(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

QString WithSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

// Follows links: a link counts as what it points at, a dangling one as nothing.
fs::file_type TypeOf(const QString& path) {
    std::error_code error;
    return fs::status(ToPath(path), error).type();
}

bool IsHiddenName(const QString& name) { return name.startsWith(u'.'); }

// Calls `visit` with every entry of `folder`; false when it cannot be listed.
template <typename Visit>
bool VisitEntries(const QString& folder, Visit visit) {
    std::error_code error;
    fs::directory_iterator entry(ToPath(folder), error);
    if (error) return false;
    // Stepped with an error code: a folder that changes while it is listed
    // ends the listing instead of throwing.
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) visit(*entry);
    return true;
}

// The entry's name as text, or nullopt when it is not UTF-8: decoded, it
// would name another file, or none.
std::optional<QString> TextName(const fs::directory_entry& entry) {
    const QByteArray bytes = QByteArray::fromStdString(entry.path().filename().native());
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) != bytes) return std::nullopt;
    return name;
}

// The names of `folder`'s entries that are text.
std::optional<QStringList> EntryNames(const QString& folder) {
    QStringList names;
    const bool listed = VisitEntries(folder, [&](const fs::directory_entry& entry) {
        if (std::optional<QString> name = TextName(entry)) names.append(std::move(*name));
    });
    return listed ? std::optional(names) : std::nullopt;
}

bool CountsAsPresentFile(const QString& folder, const QString& name) {
    return !IsHiddenName(name) && TypeOf(folder + name) == fs::file_type::regular;
}

bool HoldsPresentFile(const QString& folder) {
    const std::optional<QStringList> names = EntryNames(folder);
    return names && std::any_of(names->begin(), names->end(),
                                [&](const QString& name) { return CountsAsPresentFile(folder, name); });
}

// The entries of `folder` spelled like `name` but for case: the exact spelling
// first, then the others in sorted order.
QStringList SpellingsOf(const QString& folder, const QString& name) {
    QStringList matches;
    if (const std::optional<QStringList> names = EntryNames(folder))
        for (const QString& entry : *names)
            if (entry.compare(name, Qt::CaseInsensitive) == 0) matches.append(entry);
    std::sort(matches.begin(), matches.end(), [&](const QString& a, const QString& b) {
        if ((a == name) != (b == name)) return a == name;
        return a < b;
    });
    return matches;
}

}  // namespace

QString DiskSetFiles::FindPresentFile(const QString& folder, const QString& name) const {
    const QString slashed = WithSlash(folder);
    for (const QString& entry : SpellingsOf(slashed, name))
        if (CountsAsPresentFile(slashed, entry)) return slashed + entry;
    return {};
}

QString DiskSetFiles::FindSetFolder(const QString& parent, const QString& name) const {
    const QString slashed = WithSlash(parent);
    if (name.isEmpty()) return HoldsPresentFile(slashed) ? slashed : QString();
    if (!SetNameStaysInsideSetsRoot(name)) return {};
    for (const QString& entry : SpellingsOf(slashed, name)) {
        const QString folder = slashed + entry + u'/';
        if (TypeOf(slashed + entry) == fs::file_type::directory && HoldsPresentFile(folder)) return folder;
    }
    return {};
}

std::optional<SetFolderList> DiskSetFiles::ListSetFolders(const QString& parent) const {
    SetFolderList folders;
    const bool listed = VisitEntries(WithSlash(parent), [&](const fs::directory_entry& entry) {
        if (entry.path().filename().native().starts_with('.')) return;  // hidden
        std::error_code error;
        if (entry.status(error).type() != fs::file_type::directory) return;
        if (std::optional<QString> name = TextName(entry))
            folders.names.append(std::move(*name));
        else
            ++folders.namesNotText;
    });
    if (!listed) return std::nullopt;
    std::sort(folders.names.begin(), folders.names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return folders;
}

std::optional<QStringList> DiskSetFiles::ReadTextLines(const QString& path) const {
    // Checked first so that a FIFO is never opened: opening one would block.
    if (TypeOf(path) != fs::file_type::regular) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return SplitTextLines(file.read(kMaxTextFileBytes));
}

}  // namespace quandrelo
