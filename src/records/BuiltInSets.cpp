// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/BuiltInSets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <optional>

namespace quandrelo {

namespace {

const QString kStagingFolder = QStringLiteral("ttemp");
const QString kSetsFolder = QStringLiteral("plimsets");

// File and folder names match without regard to case, as players and setup
// programs on other systems spell them as they like: the entry of `folder`
// called `name` in any case, preferring the exact spelling.
std::optional<QString> FindEntry(const QString& folder, const QString& name, QDir::Filters kind) {
    const QString exact = QDir(folder).filePath(name);
    const QFileInfo exactInfo(exact);
    if (exactInfo.exists() && (kind == QDir::Dirs ? exactInfo.isDir() : exactInfo.isFile())) return exact;
    const QStringList entries = QDir(folder).entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
    return std::nullopt;
}

std::optional<QString> FindOrCreateFolder(const QString& parent, const QString& name) {
    if (auto existing = FindEntry(parent, name, QDir::Dirs)) return existing;
    const QString created = QDir(parent).filePath(name);
    if (QDir().mkpath(created)) return created;
    return std::nullopt;
}

// The path a file called `name` in `folder` has, whatever case it was saved in.
QString PathInFolder(const QString& folder, const QString& name) {
    return FindEntry(folder, name, QDir::Files).value_or(QDir(folder).filePath(name));
}

// Copies beside the target first and renames it over the old file, so a copy
// cut short never leaves a broken picture in the set; only then is the staged
// file deleted.
void MoveStagedFile(const QString& stagingFolder, const char* stagedName, const QString& setFolder,
                    const char* targetName) {
    const auto staged = FindEntry(stagingFolder, QString::fromLatin1(stagedName), QDir::Files);
    if (!staged) return;
    const QString target = PathInFolder(setFolder, QString::fromLatin1(targetName));
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(*staged, partial)) return;
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(), QFile::encodeName(target).toStdString(), failed);
    if (failed) {
        QFile::remove(partial);
        return;
    }
    QFile::remove(*staged);
}

void WriteAuthorFile(const QString& setFolder, const BuiltInSet& set) {
    QSaveFile file(PathInFolder(setFolder, QStringLiteral("author.txt")));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(AuthorFileText(set));
    file.commit();
}

}  // namespace

QByteArray AuthorFileText(const BuiltInSet& set) {
    return QByteArray(set.Author) + "\r\n" + set.Name + "\r\n " + QByteArray::number(kWhiteTextColor) + " \r\n";
}

bool StagingFolderHasFiles(const QString& appPath) {
    const auto staging = FindEntry(appPath, kStagingFolder, QDir::Dirs);
    return staging && !QDir(*staging).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

void MoveStagedSetFiles(const QString& appPath) {
    const QString stagingFolder = FindEntry(appPath, kStagingFolder, QDir::Dirs).value_or(appPath + kStagingFolder);
    // The sets live below "plimsets/"; a program folder without it gets one,
    // or the sets would have nowhere to go.
    const auto setsFolder = FindOrCreateFolder(appPath, kSetsFolder);
    if (!setsFolder) return;
    for (const BuiltInSet& set : kBuiltInSets) {
        const auto setFolder = FindOrCreateFolder(*setsFolder, QString::fromLatin1(set.Name));
        if (!setFolder) continue;
        MoveStagedFile(stagingFolder, set.Background, *setFolder, "background.jpg");
        MoveStagedFile(stagingFolder, set.Strip, *setFolder, "blocks.bmp");
        WriteAuthorFile(*setFolder, set);
    }
    QDir().rmdir(stagingFolder);  // only an empty folder goes
}

}  // namespace quandrelo
