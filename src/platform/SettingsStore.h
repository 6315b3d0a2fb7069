// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringView>
#include <cstdint>

#include "platform/IniDocument.h"

namespace quandrelo {

// The per-user settings file: one INI file of sections and keys whose names
// match without regard to case. Values are read from and written to memory;
// Save() puts them on disk, atomically, and only when the text changed.
//
// A file we cannot use is never destroyed: a file that is not a settings text
// at all (IsSettingsText), or far too large to be ours, is kept as
// "<name>.bak" before the first save replaces it, and a file we are not
// allowed to read, or anything but a plain file (a folder, a pipe, a device),
// is left alone (saving then fails and says why).
// Only plain files are ever opened, and never read beyond kMaxSettingsFileBytes.
//
// On loading, temporary files an interrupted save of ours left beside the
// file (its name, a dot and six letters or digits) are removed once they are
// more than a minute old; a younger one may belong to another copy of the
// program saving at this moment.
class SettingsStore {
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    explicit SettingsStore(QString filePath);

    // "$XDG_CONFIG_HOME/<program>.ini", or "~/.config/<program>.ini" when that
    // variable is unset, empty or not an absolute path.
    static QString DefaultFilePath();
    // The running program's file name without folder and extension.
    static QString ProgramBaseName();

    const QString& FilePath() const { return filePath_; }

    // Reads the file again when someone else changed it since we last read or
    // wrote it, so that their keys survive our next save. Values set but not
    // yet saved are kept instead. Returns whether the file was read again.
    bool Refresh();

    // Values were set that the file does not hold yet.
    bool HasUnsavedChanges() const { return dirty_; }

    QString Read(QStringView section, QStringView key, const QString& fallback);
    bool Contains(QStringView section, QStringView key);
    void Write(QStringView section, QStringView key, const QString& value);

    // Writes the file when its text differs from what is on disk. On failure
    // returns false and sets `error` to the reason; the values stay in memory.
    bool Save(QString* error = nullptr);

    // A file that was not text and has been kept aside, or empty.
    const QString& BackupPath() const { return backupPath_; }

private:
    struct FileStamp {
        bool exists = false;
        uint64_t device = 0, inode = 0;
        int64_t size = 0, modified = 0, changed = 0;
        bool operator==(const FileStamp&) const = default;
    };
    enum class FileState { Missing, Text, NotText, Unreadable };

    static FileStamp StampOf(const QString& path);
    void Load();
    void ReadFile();
    void RemoveStaleTemporaryFiles() const;
    bool KeepUnusableFileAside(QString* error);

    QString filePath_;
    bool loaded_ = false;
    bool cleanedUp_ = false;
    bool byteOrderMark_ = false;
    bool dirty_ = false;
    IniDocument document_;
    FileState state_ = FileState::Missing;
    QString readError_;
    QByteArray onDisk_;  // the bytes last read or written
    FileStamp stamp_;
    QString backupPath_;
};

}  // namespace quandrelo
