// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "platform/SettingsText.h"

namespace quandrelo {

namespace {

// One minute is 60 × 1,000,000,000 = 60,000,000,000 nanoseconds. The LL suffix keeps that product
// from overflowing int.
constexpr int64_t kStaleTemporaryNanoseconds = 60LL * 1'000'000'000;

int64_t Nanoseconds(const struct timespec& time) {
    return static_cast<int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

QString SystemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// "<name>.XXXXXX", the name an atomic save gives its temporary file; "<name>.bak100"
// and up are our own kept copies, never temporaries.
bool IsTemporaryNameOf(const QString& candidate, const QString& name) {
    // A temporary name is exactly seven characters longer than `name`: a dot and six more. For
    // example, "q.ini" (5 characters) matches "q.ini.a1B2c3" (12).
    if (candidate.size() != name.size() + 7 || !candidate.startsWith(name) || candidate[name.size()] != u'.')
        return false;
    const QStringView suffix = QStringView(candidate).sliced(name.size() + 1);
    // Only ASCII letters and digits may follow the dot; any other character means the file is not
    // a temporary of ours.
    for (const QChar character : suffix)
        if (character.unicode() > 0x7F || !character.isLetterOrNumber()) return false;
    // KeepUnusableFileAside numbers its copies ".bak", ".bak2" and so on. Only ".bak100" to
    // ".bak999" have a six-character suffix, so only those need excluding here.
    const bool keptCopy = suffix.startsWith(u"bak") && suffix[3].isDigit() && suffix[4].isDigit() && suffix[5].isDigit();
    return !keptCopy;
}

}  // namespace

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString SettingsStore::ProgramBaseName() {
    if (QCoreApplication::instance()) {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) return name;
    }
    return QStringLiteral("Quandrelo");
}

QString SettingsStore::DefaultFilePath() {
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + u'/' + ProgramBaseName() + QStringLiteral(".ini");
}

SettingsStore::FileStamp SettingsStore::StampOf(const QString& path) {
    FileStamp stamp;
    struct stat info {};
    // A failed stat returns the default stamp, so two stamps of a missing file compare equal.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    // The change time (ctime) also moves on a permission change or a new link. The stamp therefore
    // differs even when size and modification time have been put back.
    stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    return stamp;
}

void SettingsStore::Load() {
    // Every field is reset before reading, so a failed read leaves an empty document rather than
    // the previous one.
    loaded_ = true;
    dirty_ = false;
    document_ = IniDocument::Parse(QString());
    onDisk_.clear();
    readError_.clear();
    byteOrderMark_ = false;
    stamp_ = StampOf(filePath_);
    // Stale temporaries are cleaned up only at this store's first load.
    if (!cleanedUp_) {
        cleanedUp_ = true;
        RemoveStaleTemporaryFiles();
    }
    ReadFile();
}

void SettingsStore::ReadFile() {
    const QByteArray nativePath = QFile::encodeName(filePath_);
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0) {
        const int code = errno;
        struct stat link {};
        // A dangling link is not a missing file: a save would write where it points.
        const bool missing = code == ENOENT && ::lstat(nativePath.constData(), &link) != 0;
        state_ = missing ? FileState::Missing : FileState::Unreadable;
        if (!missing) readError_ = SystemError(code);
        return;
    }
    // Checked before opening: opening a pipe would wait for a writer, and a
    // device may act on being opened.
    if (S_ISDIR(info.st_mode)) {
        state_ = FileState::Unreadable;
        readError_ = tr("it is a folder, not a file");
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        state_ = FileState::Unreadable;
        readError_ = tr("it is not a plain file");
        return;
    }
    // Non-blocking and checked again once open, in case the path changed in between.
    const int descriptor = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        state_ = FileState::Unreadable;
        readError_ = SystemError(errno);
        return;
    }
    QFile file;
    // With AutoCloseHandle, QFile closes the descriptor once it is open. The explicit close below
    // covers only a failed open.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        state_ = FileState::Unreadable;
        readError_ = file.errorString();
        return;
    }
    // fstat checks the object actually opened, which may no longer be what the earlier stat saw.
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        state_ = FileState::Unreadable;
        readError_ = tr("it is not a plain file");
        return;
    }
    // An oversized file counts as NotText, so Save keeps it aside instead of refusing.
    if (info.st_size > kMaxSettingsFileBytes) {
        state_ = FileState::NotText;
        return;
    }
    // The file may still grow while we read: stop one byte past the limit.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size));
    // Each read asks for at most 64 KiB and never more than the limit plus one byte in total. For
    // example, at 4,194,300 bytes read, the next request is for 5 bytes. Reaching 4,194,305 ends
    // the loop and marks the file NotText below.
    while (bytes.size() <= kMaxSettingsFileBytes) {
        const QByteArray chunk = file.read(std::min<qint64>(64 * 1024, kMaxSettingsFileBytes + 1 - bytes.size()));
        if (chunk.isEmpty()) break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        state_ = FileState::Unreadable;
        readError_ = file.errorString();
        return;
    }
    if (bytes.size() > kMaxSettingsFileBytes) {
        state_ = FileState::NotText;
        return;
    }
    const SettingsText decoded = DecodeSettingsText(bytes);
    IniDocument document = IniDocument::Parse(decoded.text);
    // A file that fails the text test leaves the document empty, and Save keeps the file aside
    // before replacing it.
    if (!IsSettingsText(decoded.text, document)) {
        state_ = FileState::NotText;
        return;
    }
    document_ = std::move(document);
    byteOrderMark_ = decoded.byteOrderMark;
    // The raw bytes are kept so that Save can skip writing when the new text encodes to the same
    // bytes.
    onDisk_ = std::move(bytes);
    state_ = FileState::Text;
}

void SettingsStore::RemoveStaleTemporaryFiles() const {
    const QFileInfo settings(filePath_);
    const QString name = settings.fileName();
    const QDir folder = settings.absoluteDir();
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // Hidden and System entries are included, so a settings file whose name starts with a dot
    // still finds its temporaries.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (!IsTemporaryNameOf(entry, name)) continue;
        const QString path = folder.filePath(entry);
        struct stat info {};
        // lstat skips links and anything but plain files, so deletion never follows a link.
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A temporary whose modification time lies ahead of the clock gives a negative age and is
        // kept.
        if (Nanoseconds(now) - Nanoseconds(info.st_mtim) <= kStaleTemporaryNanoseconds) continue;
        ::unlink(QFile::encodeName(path).constData());
    }
}

bool SettingsStore::Refresh() {
    // Unsaved changes win over a newer file, and a store not yet loaded always loads.
    if (loaded_ && (dirty_ || StampOf(filePath_) == stamp_)) return false;
    Load();
    return true;
}

QString SettingsStore::Read(QStringView section, QStringView key, const QString& fallback) {
    if (!loaded_) Load();
    return document_.Value(section, key).value_or(fallback);
}

bool SettingsStore::Contains(QStringView section, QStringView key) {
    if (!loaded_) Load();
    return document_.Value(section, key).has_value();
}

void SettingsStore::Write(QStringView section, QStringView key, const QString& value) {
    if (!loaded_) Load();
    // Only a real change marks the store dirty; writing the same value again does not.
    if (document_.SetValue(section, key, value)) dirty_ = true;
}

bool SettingsStore::KeepUnusableFileAside(QString* error) {
    QString candidate = filePath_ + QStringLiteral(".bak");
    // Tries ".bak", then ".bak2" up to ".bak999". When all of those exist, the last name is used
    // anyway, and the link and copy below fail on it.
    for (int number = 2; QFileInfo::exists(candidate) && number < 1000; ++number)
        candidate = filePath_ + QStringLiteral(".bak") + QString::number(number);
    // A second name for the same file costs nothing however large it is; a
    // copy is the way out where links cannot be made.
    const bool linked = ::linkat(AT_FDCWD, QFile::encodeName(filePath_).constData(), AT_FDCWD,
                                 QFile::encodeName(candidate).constData(), AT_SYMLINK_FOLLOW) == 0;
    // Neither linkat nor QFile::copy replaces an existing file, so an earlier kept copy is never
    // lost.
    if (linked || QFile::copy(filePath_, candidate)) {
        backupPath_ = candidate;
        return true;
    }
    if (error)
        *error = tr("the file is not a settings text, and a copy could not be kept as \"%1\"").arg(candidate);
    return false;
}

bool SettingsStore::Save(QString* error) {
    if (!loaded_) Load();
    // A file that could not be read is never overwritten, however the values changed.
    if (state_ == FileState::Unreadable) {
        if (error) *error = tr("the file could not be read (%1), so it was left as it is").arg(readError_);
        return false;
    }
    // A NotText file is written even without changes, so that it is replaced by a proper settings
    // text.
    if (!dirty_ && state_ != FileState::NotText) return true;

    QByteArray bytes = EncodeSettingsText(document_.Serialise(), byteOrderMark_);
    // When the bytes are identical, nothing is written and the file's times stay untouched.
    if (state_ == FileState::Text && bytes == onDisk_) {
        dirty_ = false;
        return true;
    }
    if (state_ == FileState::NotText && !KeepUnusableFileAside(error)) return false;

    // A first start may find no config folder yet; when it cannot be made, the
    // save below fails and says why.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    // QSaveFile replaces the file only on commit; any failed step leaves the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    onDisk_ = std::move(bytes);
    state_ = FileState::Text;
    dirty_ = false;
    // The stamp is taken again, so Refresh does not reread the file this save just wrote.
    stamp_ = StampOf(filePath_);
    return true;
}

}  // namespace quandrelo
