// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/PlayerDataFolder.h"

namespace quandrelo::testing {
namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed program folder with the default set, one built-in set already
// in place and two staged pictures; and an empty home for the player's copy.
class PlayerDataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write(app + "plimsets/default/block.wav", "installed block");
        Write(app + "plimsets/stars/blocks.bmp", "installed stars");
        Write(app + "ttemp/strback.jpg", "staged back");
        Write(app + "ttemp/strblock.bmp", "staged blocks");
        Write(app + "help/help.html", "help");
    }

    QTemporaryDir installDir, homeDir;
    QString app = installDir.path() + "/";
    QString data = homeDir.path() + "/quandrelo/";
};

TEST_F(PlayerDataFolderTest, FirstSeedCopiesTheSetsAndTheStagedFilesButNotTheReadOnlyOnes) {
    ASSERT_TRUE(SeedPerUserFolder(app, data));
    EXPECT_EQ(Read(data + "plimsets/default/block.wav"), "installed block");
    EXPECT_EQ(Read(data + "plimsets/stars/blocks.bmp"), "installed stars");
    EXPECT_EQ(Read(data + "ttemp/strback.jpg"), "staged back");
    EXPECT_EQ(Read(data + "ttemp/strblock.bmp"), "staged blocks");
    EXPECT_FALSE(QFileInfo::exists(data + "help"));
}

TEST_F(PlayerDataFolderTest, NeverReplacesAFileOfThePlayersWhateverTheCaseOfItsName) {
    Write(data + "plimsets/default/block.wav", "my block");
    Write(data + "plimsets/Stars/Blocks.BMP", "my stars");
    Write(data + "plimsets/mine/blocks.bmp", "my own set");

    ASSERT_TRUE(SeedPerUserFolder(app, data));

    EXPECT_EQ(Read(data + "plimsets/default/block.wav"), "my block");
    EXPECT_EQ(Read(data + "plimsets/Stars/Blocks.BMP"), "my stars");
    EXPECT_FALSE(QFileInfo::exists(data + "plimsets/stars"));
    EXPECT_EQ(Read(data + "plimsets/mine/blocks.bmp"), "my own set");
}

TEST_F(PlayerDataFolderTest, AStagedFileMovedAwayByTheFirstRunStaysAwayUntilTheInstallChangesIt) {
    ASSERT_TRUE(SeedPerUserFolder(app, data));
    // The first run moves the staged pictures into their set folder.
    ASSERT_TRUE(QDir().mkpath(data + "plimsets/lineup"));
    ASSERT_TRUE(QFile::rename(data + "ttemp/strback.jpg", data + "plimsets/lineup/background.jpg"));
    ASSERT_TRUE(QFile::rename(data + "ttemp/strblock.bmp", data + "plimsets/lineup/blocks.bmp"));

    ASSERT_TRUE(SeedPerUserFolder(app, data));
    EXPECT_TRUE(QDir(data + "ttemp").isEmpty());

    // A new version of the game ships a new picture: it is staged again.
    Write(app + "ttemp/strblock.bmp", "upgraded blocks, longer than before");
    ASSERT_TRUE(SeedPerUserFolder(app, data));
    EXPECT_EQ(Read(data + "ttemp/strblock.bmp"), "upgraded blocks, longer than before");
    EXPECT_FALSE(QFileInfo::exists(data + "ttemp/strback.jpg"));
}

TEST_F(PlayerDataFolderTest, AWritableProgramFolderKeepsEverythingInItself) {
    // Tests may run as root, who can write anywhere: the read-only case is
    // proven by the install test, which runs the installed game as another user.
    ASSERT_TRUE(ProgramFolderWritable(app));
    const ProgramFolders folders = ChooseProgramFolders(app, data);
    EXPECT_EQ(folders.appPath, app);
    EXPECT_EQ(folders.dataPath, app);
    EXPECT_FALSE(QFileInfo::exists(data));
}

TEST(PerUserDataFolderTest, FollowsXdgDataHomeOnlyWhenItIsAnAbsolutePath) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString home = QDir::homePath();
    const struct {
        const char* value;
        QString expected;
    } cases[] = {
        {"/srv/players/ada/data", "/srv/players/ada/data/quandrelo/"},
        {"/srv/players/ada/data/", "/srv/players/ada/data/quandrelo/"},
        {"", home + "/.local/share/quandrelo/"},
        {"relative/data", home + "/.local/share/quandrelo/"},
    };
    for (const auto& each : cases) {
        qputenv("XDG_DATA_HOME", each.value);
        EXPECT_EQ(PerUserDataFolder(), each.expected) << each.value;
    }
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PerUserDataFolder(), home + "/.local/share/quandrelo/");
    if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
}

}  // namespace
}  // namespace quandrelo::testing
