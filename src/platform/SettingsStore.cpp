#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <sys/stat.h>

namespace quandrelo {

namespace {

// Control characters other than tab and line ends do not occur in a settings
// file someone wrote with a text editor; a NUL means a binary file.
bool LooksLikeText(const QByteArray& bytes) {
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 && code != '\t' && code != '\n' && code != '\r' && code != '\f' && code != '\v')
            return false;
    }
    return true;
}

// UTF-8 as we write it; a file saved by hand in a single-byte code page still
// reads, letter for letter, rather than being thrown away.
QString DecodeText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError()) return QString::fromLatin1(bytes);
    return text;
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
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return stamp;
    stamp.exists = true;
    stamp.device = static_cast<uint64_t>(info.st_dev);
    stamp.inode = static_cast<uint64_t>(info.st_ino);
    stamp.size = static_cast<int64_t>(info.st_size);
    stamp.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.changed = static_cast<int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    return stamp;
}

void SettingsStore::Load() {
    loaded_ = true;
    dirty_ = false;
    document_ = IniDocument::Parse(QString());
    onDisk_.clear();
    readError_.clear();
    stamp_ = StampOf(filePath_);

    const QFileInfo info(filePath_);
    if (!info.exists() && !info.isSymLink()) {
        state_ = FileState::Missing;
        return;
    }
    QFile file(filePath_);
    if (info.isDir()) {
        state_ = FileState::Unreadable;
        readError_ = QStringLiteral("it is a folder, not a file");
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        state_ = FileState::Unreadable;
        readError_ = file.errorString();
        return;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        state_ = FileState::Unreadable;
        readError_ = file.errorString();
        return;
    }
    if (!LooksLikeText(bytes)) {
        state_ = FileState::NotText;
        return;
    }
    document_ = IniDocument::Parse(DecodeText(bytes));
    onDisk_ = std::move(bytes);
    state_ = FileState::Text;
}

bool SettingsStore::Refresh() {
    if (loaded_ && (dirty_ || StampOf(filePath_) == stamp_)) return false;
    Load();
    return true;
}

QString SettingsStore::Read(QStringView section, QStringView key, const QString& fallback) {
    if (!loaded_) Load();
    return document_.Value(section, key).value_or(fallback);
}

void SettingsStore::Write(QStringView section, QStringView key, const QString& value) {
    if (!loaded_) Load();
    if (document_.SetValue(section, key, value)) dirty_ = true;
}

bool SettingsStore::KeepUnusableFileAside(QString* error) {
    QString candidate = filePath_ + QStringLiteral(".bak");
    for (int number = 2; QFileInfo::exists(candidate) && number < 1000; ++number)
        candidate = filePath_ + QStringLiteral(".bak") + QString::number(number);
    if (QFile::copy(filePath_, candidate)) {
        backupPath_ = candidate;
        return true;
    }
    if (error)
        *error = QStringLiteral("the file is not a settings text, and a copy could not be kept as \"%1\"").arg(candidate);
    return false;
}

bool SettingsStore::Save(QString* error) {
    if (!loaded_) Load();
    if (state_ == FileState::Unreadable) {
        if (error) *error = QStringLiteral("the file could not be read (%1), so it was left as it is").arg(readError_);
        return false;
    }
    if (!dirty_ && state_ != FileState::NotText) return true;

    QByteArray bytes = document_.Serialise().toUtf8();
    if (state_ == FileState::Text && bytes == onDisk_) {
        dirty_ = false;
        return true;
    }
    if (state_ == FileState::NotText && !KeepUnusableFileAside(error)) return false;

    // A first start may find no config folder yet; when it cannot be made, the
    // save below fails and says why.
    QDir().mkpath(QFileInfo(filePath_).absolutePath());
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    onDisk_ = std::move(bytes);
    state_ = FileState::Text;
    dirty_ = false;
    stamp_ = StampOf(filePath_);
    return true;
}

}  // namespace quandrelo
