// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/SettingsStore.h"
#include "platform/SettingsText.h"

namespace quandrelo {
namespace {

// Converts a Qt path to the 8-bit file name QFile itself would use, so the POSIX calls below
// (mkfifo, lstat, utimensat, open) act on the same file the store opens.
QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// Each test gets a fresh temporary folder, removed when the object goes, with the settings path
// inside it; path is initialised from folder, so folder must stay declared before it.
struct StoreFolder {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Quandrelo.ini"));

    void Write(const QByteArray& bytes) const {
        QFile file(path);
        // ASSERT_TRUE in a void helper returns only from Write, not from the calling test, which
        // then goes on with whatever the file holds.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray Bytes() const {
        QFile file(path);
        // A missing or unreadable file gives an empty array, so byte comparisons fail instead of
        // throwing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Opens the pipe for writing whenever a reader waits on it, so that a loader
// that blocked in open() goes on (and the test can tell that it had to).
class PipeRescuer {
public:
    // The thread polls up to 400 times at 25 ms, about ten seconds. A nonblocking write-only open
    // of a FIFO fails while no reader holds it open, so a success means some reader was waiting in
    // open(); opening and closing the writer end lets that reader go on to end of file.
    explicit PipeRescuer(const QByteArray& pipe)
        : thread_([this, pipe] {
              for (int attempt = 0; attempt < 400 && !done_; ++attempt) {
                  const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
                  if (writer >= 0) {
                      rescued_ = true;
                      ::close(writer);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(25));
              }
          }) {}
    ~PipeRescuer() { Stop(); }
    // Setting done_ stops the loop at its next check; the join then makes rescued_ final. The
    // destructor calls Stop again, which finds the thread already joined and only returns the
    // flag.
    bool Stop() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
        return rescued_;
    }

private:
    // Atomic because the polling thread and the test thread both touch these flags.
    std::atomic<bool> done_{false}, rescued_{false};
    std::thread thread_;
};

TEST(SettingsStoreSafety, aPipeAtTheSettingsPathIsNeitherWaitedOnNorReplaced) {
    StoreFolder store;
    ASSERT_EQ(::mkfifo(Native(store.path).constData(), 0600), 0);
    PipeRescuer rescuer(Native(store.path));
    SettingsStore settings(store.path);
    EXPECT_EQ(settings.Read(u"User", u"Name", QStringLiteral("New Gamer")), QStringLiteral("New Gamer"));
    // Had the load blocked opening the pipe for reading, the rescuer would have freed it and Stop
    // would return true.
    EXPECT_FALSE(rescuer.Stop()) << "loading waited for someone to write into the pipe";

    settings.Write(u"User", u"Name", QStringLiteral("Ann"));
    QString error;
    EXPECT_FALSE(settings.Save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a plain file"))) << error.toStdString();
    struct stat info {};
    // lstat looks at the path itself, so if the save had put a plain file in the pipe's place this
    // would show it.
    ASSERT_EQ(::lstat(Native(store.path).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(SettingsStoreSafety, aLinkToADeviceIsNeverReadNorWrittenThrough) {
    StoreFolder store;
    // The link points at a character device; the test expects the default on read, a failed save,
    // the link left pointing there, and no backup made.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), store.path));
    SettingsStore settings(store.path);
    EXPECT_EQ(settings.Read(u"Stats", u"GamesStarted", QStringLiteral("0")), QStringLiteral("0"));
    settings.Write(u"Stats", u"GamesStarted", QStringLiteral("1"));
    EXPECT_FALSE(settings.Save());
    EXPECT_EQ(QFileInfo(store.path).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_TRUE(settings.BackupPath().isEmpty());
}

TEST(SettingsStoreSafety, aLinkToAPlainFileIsReadAndSavedThrough) {
    StoreFolder store;
    const QString target = store.folder.filePath(QStringLiteral("elsewhere.ini"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Stats]\nGamesStarted=4\n");
    }
    ASSERT_TRUE(QFile::link(target, store.path));
    SettingsStore settings(store.path);
    EXPECT_EQ(settings.Read(u"Stats", u"GamesStarted", {}), QStringLiteral("4"));
    settings.Write(u"Stats", u"GamesStarted", QStringLiteral("5"));
    ASSERT_TRUE(settings.Save());
    EXPECT_TRUE(QFileInfo(store.path).isSymLink());
    EXPECT_EQ(store.Bytes(), "[Stats]\nGamesStarted=5\n");
}

TEST(SettingsStoreSafety, aTextFileLargerThanAnyOfOursIsSetAsideUnread) {
    StoreFolder store;
    QByteArray huge("[Stats]\nGamesStarted=9\n");
    // Each round appends 2 + 1023 + 1 = 1026 bytes until the size passes kMaxSettingsFileBytes, so
    // the file is over the limit by at most one line while its first lines are valid settings.
    const QByteArray padding(1023, 'x');
    while (huge.size() <= kMaxSettingsFileBytes) huge += "; " + padding + "\n";
    store.Write(huge);

    SettingsStore settings(store.path);
    // The GamesStarted=9 at the top is not read: the oversized file yields the default.
    EXPECT_EQ(settings.Read(u"Stats", u"GamesStarted", QStringLiteral("0")), QStringLiteral("0"));
    settings.Write(u"Stats", u"GamesStarted", QStringLiteral("1"));
    ASSERT_TRUE(settings.Save());
    EXPECT_EQ(store.Bytes(), "[Stats]\nGamesStarted=1\n");
    // The oversized file is kept whole as path + ".bak", and the new file holds only the one value
    // written.
    ASSERT_EQ(settings.BackupPath(), store.path + ".bak");
    EXPECT_EQ(QFileInfo(settings.BackupPath()).size(), huge.size());
}

// Data that is not text is set aside however many settings lines it happens
// to hold; a settings text is read whatever stray control characters it holds.
TEST(SettingsText, onlyFilesThatReadAsSectionsAndKeysAreTakenForSettings) {
    // The fixed seed makes the random bytes the same on every run.
    std::mt19937 generator(7);
    QByteArray noise(256 * 1024, Qt::Uninitialized);
    for (char& byte : noise) byte = static_cast<char>(generator());
    QByteArray noiseWithSettings = noise;
    // Insertions shift later bytes, yet the bound stays the original size: blocks go at 1000,
    // 41000, ... 241000, seven in all.
    for (qsizetype at = 1000; at < noise.size(); at += 40'000) noiseWithSettings.insert(at, "\n[Stats]\nGamesStarted=9\n");
    QByteArray savedFile("[Product]\nCurrentVersion=1.5\n[Stats]\n");
    for (int rank = 1; rank <= 10; ++rank) savedFile += "1HighScore" + QByteArray::number(rank) + "=0\n";

    const struct {
        const char* name;
        QByteArray bytes;
        bool settings;
    } cases[] = {
        {"noControlCharacterAtAll", "not a key line\n\x7F\xFE\n", true},
        {"pageBreaksAndTabs", "[A]\f\n\tk=\v1\n", true},
        {"aCrashsNulsAfterASavedFile", savedFile + QByteArray(4096, '\0'), true},
        {"aControlCharacterInEveryValue", "[A]\na=\x01\nb=\x02\nc=\x1B\n", true},
        {"nothingButNuls", QByteArray(4096, '\0'), false},
        {"aPicture", QByteArrayLiteral("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[Stats]\nGamesStarted=9\n"), false},
        {"randomBytes", noise, false},
        {"randomBytesWithSettingsLinesAmongThem", noiseWithSettings, false},
        {"settingsSavedAsUtf16", QByteArrayLiteral("\xFF\xFE[\0S\0]\0\n\0k\0=\0\x31\0\n\0"), false},
        {"junkLinesOutnumberingTheSettings", "[A]\nk=1\n\x01junk\n\x02junk\n", false},
    };
    for (const auto& test : cases) {
        // Each case runs the same decode, parse and classify chain, and only the final verdict is
        // compared.
        const SettingsText decoded = DecodeSettingsText(test.bytes);
        EXPECT_EQ(IsSettingsText(decoded.text, IniDocument::Parse(decoded.text)), test.settings) << test.name;
    }
}

TEST(SettingsStoreSafety, aFileWithAByteOrderMarkKeepsItAndEveryOtherByte) {
    StoreFolder store;
    store.Write("\xEF\xBB\xBF; mine\r\n[User]\r\nName=Ann\r\n\r\n[Other]\nx=1");
    SettingsStore settings(store.path);
    EXPECT_EQ(settings.Read(u"User", u"Name", {}), QStringLiteral("Ann"));
    settings.Write(u"User", u"Name", QStringLiteral("Bob"));
    settings.Write(u"User", u"Sound", QStringLiteral("3"));
    ASSERT_TRUE(settings.Save());
    // The expected bytes keep the leading mark, the comment, the CRLF endings of [User], the blank
    // line and the unterminated last line; Sound is added right after Name with the section's CRLF
    // ending.
    EXPECT_EQ(store.Bytes(), "\xEF\xBB\xBF; mine\r\n[User]\r\nName=Bob\r\nSound=3\r\n\r\n[Other]\nx=1");
}

// Sets both access and modification time to the given number of seconds before now;
// AT_SYMLINK_NOFOLLOW ages a link itself rather than its target.
void Age(const QString& path, int seconds) {
    struct timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, Native(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0) << path.toStdString();
}

TEST(SettingsStoreSafety, onlyOurOwnStaleTemporaryFilesAreRemovedWhenTheStoreLoads) {
    StoreFolder store;
    store.Write("[User]\nName=Ann\n");
    struct Candidate {
        const char* name;
        int ageSeconds;
        bool removed;
    };
    // Only rows marked true should go: the exact "Quandrelo.ini." prefix, six letters or digits,
    // at least 120 s old. Kept are the 5 s old file, ".bak" with digits, names one character short
    // or long, with a hyphen, another prefix or other letter case.
    const Candidate candidates[] = {
        {"Quandrelo.ini.aB3xY9", 120, true},    // left by a save killed before its rename
        {"Quandrelo.ini.Zz0000", 3600, true},
        {"Quandrelo.ini.bakQ7z", 3600, true},
        {"Quandrelo.ini.cD4eF5", 5, false},     // perhaps another copy saving right now
        {"Quandrelo.ini.bak100", 3600, false},  // a kept copy of an unreadable file
        {"Quandrelo.ini.bak", 3600, false},
        {"Quandrelo.ini.aB3xY", 3600, false},
        {"Quandrelo.ini.aB3xY90", 3600, false},
        {"Quandrelo.ini.aB-xY9", 3600, false},
        {"Other.ini.aB3xY9", 3600, false},
        {"quandrelo.ini.aB3xY9", 3600, false},
    };
    for (const Candidate& candidate : candidates) {
        QFile file(store.folder.filePath(candidate.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        Age(file.fileName(), candidate.ageSeconds);
    }
    // Old enough and well named, but not plain files.
    const QString folder = store.folder.filePath(QStringLiteral("Quandrelo.ini.Fo1der"));
    const QString link = store.folder.filePath(QStringLiteral("Quandrelo.ini.L1nk00"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Age(folder, 3600);
    // The link's target, Other.ini.aB3xY9, is itself a row expected to stay.
    ASSERT_TRUE(QFile::link(store.folder.filePath(QStringLiteral("Other.ini.aB3xY9")), link));
    Age(link, 3600);

    // Constructing the store is what runs the cleanup; the Read shows the real settings file was
    // loaded untouched.
    SettingsStore settings(store.path);
    EXPECT_EQ(settings.Read(u"User", u"Name", {}), QStringLiteral("Ann"));
    for (const Candidate& candidate : candidates)
        EXPECT_EQ(QFileInfo::exists(store.folder.filePath(candidate.name)), !candidate.removed) << candidate.name;
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(store.path));
}

}  // namespace
}  // namespace quandrelo
