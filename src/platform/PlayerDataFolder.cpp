// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlayerDataFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <unistd.h>

#include "platform/ProgramFolder.h"

namespace quandrelo {

namespace {

// Records which versions of the staged files were handed to the player.
const QString kStagedRecord = QStringLiteral(".staged-files");

// Asks the system whether the process's real user and group may both write and search here. A
// folder needs both before entries in it can be created, renamed or removed.
bool WritableForUs(const QString& path) {
    return ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

// The entry of `folder` named `name` in any case, or an empty text.
QString EntryNamed(const QDir& folder, const QString& name) {
    // Scans the whole listing, hidden entries included, and returns the first entry whose name
    // matches without regard to case. Each lookup therefore costs one folder listing.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

// Copies every file below `from` that `to` lacks, folders included.
bool CopyMissing(const QString& from, const QString& to) {
    // Makes `to` and any missing parents first. If that fails, nothing below it could be copied,
    // so the copy stops here.
    if (!QDir().mkpath(to)) return false;
    const QDir source(from);
    const QDir target(to);
    bool complete = true;
    // Hidden entries are not listed, because the filter lacks QDir::Hidden, so dot-files of the
    // source are never copied.
    for (const QFileInfo& entry : source.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot)) {
        const QString existing = EntryNamed(target, entry.fileName());
        // Reuses the player's own spelling of the name. For example, a source folder "Set1" merges
        // into an existing "set1" rather than making a second folder beside it.
        const QString destination = target.filePath(existing.isEmpty() ? entry.fileName() : existing);
        if (entry.isDir()) {
            // The call comes before `&& complete`, so every entry is still tried after an earlier
            // failure.
            complete = CopyMissing(entry.filePath(), destination) && complete;
        } else if (existing.isEmpty()) {
            // A file the player already has under any case of its name is left alone, even when
            // the source copy differs.
            complete = QFile::copy(entry.filePath(), destination) && complete;
        }
    }
    return complete;
}

// The version key joins name, size and modification second with tabs, for example
// "a.set\t1200\t86400". The same name with another size or time counts as a new version.
QString StagedVersion(const QFileInfo& file) {
    return file.fileName() + '\t' + QString::number(file.size()) + '\t' +
           QString::number(file.lastModified().toSecsSinceEpoch());
}

bool CopyNewStagedFiles(const QString& from, const QString& to, const QString& recordPath) {
    if (!QDir().mkpath(to)) return false;
    QSet<QString> handedOver;
    QFile record(recordPath);
    // A missing or unreadable record reads as empty, so every staged file is copied again.
    if (record.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&record);
        while (!lines.atEnd()) handedOver.insert(lines.readLine());
        record.close();
    }

    const QDir target(to);
    bool complete = true;
    bool changed = false;
    // Only plain, non-hidden files directly in `from` are staged; subfolders are ignored.
    for (const QFileInfo& file : QDir(from).entryInfoList(QDir::Files)) {
        const QString version = StagedVersion(file);
        // A version already handed over is skipped even when the player has since moved or deleted
        // their copy.
        if (handedOver.contains(version)) continue;
        const QString existing = EntryNamed(target, file.fileName());
        // Any case variant of the name is removed first. The result is not checked, and
        // QFile::copy does not overwrite an existing file.
        if (!existing.isEmpty()) QFile::remove(target.filePath(existing));
        if (QFile::copy(file.filePath(), target.filePath(file.fileName()))) {
            // Only a successful copy is recorded, so a failed one is tried again at the next
            // start.
            handedOver.insert(version);
            changed = true;
        } else {
            complete = false;
        }
    }
    // When nothing new was copied, the record is not rewritten.
    if (!changed) return complete;

    // Sorting makes the record's contents independent of QSet's order. Versions no longer present
    // in `from` stay in the record.
    QStringList sorted(handedOver.begin(), handedOver.end());
    sorted.sort();
    // QSaveFile replaces the record only on commit, so an interrupted write leaves the previous
    // record intact.
    QSaveFile updated(recordPath);
    if (!updated.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    updated.write(sorted.join('\n').toUtf8() + '\n');
    return updated.commit() && complete;
}

}  // namespace

QString PerUserDataFolder() {
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME falls back to ~/.local/share.
    const QString base = QDir::isAbsolutePath(configured) ? configured : QDir::homePath() + "/.local/share";
    // cleanPath drops any trailing slash, for example "/home/u/.local/share/" becomes
    // "/home/u/.local/share". Exactly one slash and the program's folder are then added.
    return WithTrailingSlash(QDir::cleanPath(base)) + "quandrelo/";
}

bool ProgramFolderWritable(const QString& appPath) {
    if (!WritableForUs(appPath)) return false;
    // Each subfolder is checked only where it exists. A missing one can still be created, since
    // appPath itself passed the check.
    for (const char* folder : {"plimsets", "ttemp"}) {
        const QString path = appPath + QLatin1String(folder);
        if (QFileInfo(path).isDir() && !WritableForUs(path)) return false;
    }
    return true;
}

bool SeedPerUserFolder(const QString& appPath, const QString& dataPath) {
    // The staged copy still runs when the plimsets copy failed.
    bool complete = CopyMissing(appPath + "plimsets", dataPath + "plimsets");
    complete = CopyNewStagedFiles(appPath + "ttemp", dataPath + "ttemp", dataPath + kStagedRecord) && complete;
    return complete;
}

ProgramFolders ChooseProgramFolders(const QString& appPath, const QString& perUserFolder) {
    // A writable program folder keeps the player's data in place, and no copy is made.
    if (ProgramFolderWritable(appPath)) return {appPath, appPath};
    const QString dataPath = WithTrailingSlash(perUserFolder);
    // A partial copy still beats none: whatever did arrive is the player's.
    SeedPerUserFolder(appPath, dataPath);
    // The fallback depends on whether plimsets/ exists, not on the seed's result. A partial copy
    // is used, but none at all is not.
    if (!QFileInfo(dataPath + "plimsets").isDir()) return {appPath, appPath};
    return {appPath, dataPath};
}

}  // namespace quandrelo
