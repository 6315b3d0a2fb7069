// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DesktopOpener.h"
#include "platform/SettingsStore.h"
#include "records/FirstRun.h"
#include "records/SettingsFixture.h"
#include "support/RecordingOpener.h"

namespace quandrelo::testing {
namespace {

// Two names per set, in kSetNames order: entry 2*i is the background picture and 2*i+1 the blocks
// picture of set i, which the first test's index arithmetic relies on.
const QStringList kStagedFiles = {"altback.jpg", "altblock.bmp", "balback.jpg", "balblock.bmp",
                                  "bngback.jpg", "bngblock.bmp", "linback.jpg", "linblock.bmp",
                                  "strback.jpg", "strblock.bmp", "triback.jpg", "triblock.bmp"};
const QStringList kSetNames = {"Alternative", "Balls", "Bing", "LineUp", "Stars", "Triangles"};

const char* kCompeteTitle = "Setup Online Competition?";
const char* kChangesTitle = "View Changes?";

// Gives "<missing>" for an absent file, so a comparison failure shows that plainly instead of an
// empty value.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates any missing parent folders first, so tests can write into set folders that do not yet
// exist.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A program folder in a temporary place, with its staging folder as the
// setup leaves it (each staged file holds its own name, so a test can tell
// where it went), and the settings of a player in the records fixture.
struct FirstRunFixture : ::testing::Test {
    // Stages all twelve pictures and creates plimsets/default, so the sets folder exists before
    // any first run.
    FirstRunFixture() {
        for (const QString& name : kStagedFiles) Stage(name);
        QDir().mkpath(Path("plimsets/default"));
    }
    QString Path(const QString& relative) const { return programFolder.filePath(relative); }
    void Stage(const QString& name) { WriteFile(Path("ttemp/" + name), "staged " + name.toLatin1()); }
    void Store(const char* section, const char* key, const char* value) {
        settings.store->Write(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(value));
    }
    QString Stored(const char* section, const char* key) {
        return settings.store->Read(QString::fromLatin1(section), QString::fromLatin1(key), QStringLiteral("<absent>"));
    }

    // The program folder, with a trailing slash, is passed as both folder arguments, together with
    // the records' options, the recording ports and the recording opener.
    void CheckFirstRun() {
        const QString folder = programFolder.path() + u'/';
        FirstRun(*settings.store, folder, folder, options(), fake(), opener).CheckFirstRun();
    }
    RecordingPorts& fake() { return settings.records.fake; }
    Options& options() { return settings.records.options; }
    // Only the message events, in the order they were shown.
    std::vector<std::string> Titles() { return fake().EventsStartingWith("message:"); }

    QTemporaryDir programFolder;
    SettingsFixture settings;
    RecordingOpener opener;
};

// Builds the expected event strings in the same "message:" form the recording ports produce.
std::vector<std::string> MessageTitles(std::initializer_list<const char*> titles) {
    std::vector<std::string> events;
    for (const char* title : titles) events.push_back(std::string("message:") + title);
    return events;
}

TEST_F(FirstRunFixture, aFirstRunMovesEveryStagedPictureIntoItsSetAndRemovesTheStagingFolder) {
    CheckFirstRun();
    for (int row = 0; row < 6; ++row) {
        const QString set = "plimsets/" + kSetNames[row] + "/";
        EXPECT_EQ(ReadFile(Path(set + "background.jpg")), "staged " + kStagedFiles[2 * row].toLatin1());
        EXPECT_EQ(ReadFile(Path(set + "blocks.bmp")), "staged " + kStagedFiles[2 * row + 1].toLatin1());
        // Exactly three files per set: the two pictures and author.txt.
        EXPECT_EQ(QDir(Path(set)).entryList(QDir::Files).size(), 3) << set.toStdString();
    }
    EXPECT_EQ(ReadFile(Path("plimsets/Balls/author.txt")), QByteArray("Koltaby\r\nBalls\r\n 16777215 \r\n"));
    EXPECT_EQ(ReadFile(Path("plimsets/Triangles/author.txt")), QByteArray("Vendrass\r\nTriangles\r\n 16777215 \r\n"));
    EXPECT_FALSE(QFileInfo::exists(Path("ttemp")));

    EXPECT_EQ(Titles(), MessageTitles({kCompeteTitle, "FYI"}));
    EXPECT_EQ(fake().messages[0], "Would you like to set up your options to compete online against other Quandrelo gamers?");
    EXPECT_EQ(fake().messages[1],
              "You can setup online competition options later, by choosing Options/Competition Setup!  Enjoy the game!");
    // Reopening reads the file as saved, so the checks below see what a later start would see.
    settings.Open();  // what is on disk, as the next start sees it
    EXPECT_EQ(Stored("Product", "FirstRun"), QStringLiteral("False"));
    // The recording ports' default answer is taken here; it stores nothing for CompeteOnline.
    EXPECT_EQ(Stored("User", "CompeteOnline"), QStringLiteral("<absent>")) << "No leaves it at its default";
}

TEST_F(FirstRunFixture, yesToCompetingTurnsItOnAndAsksForTheSetupWindow) {
    // CompeteOnline is stored as False first, so the True expected below must come from the Yes
    // answer.
    Store("User", "CompeteOnline", "False");
    options().CompeteOnline = false;
    fake().messageAnswer = MessageAnswer::Yes;
    CheckFirstRun();
    // With Yes, the FYI message does not follow.
    EXPECT_EQ(Titles(), MessageTitles({kCompeteTitle}));
    EXPECT_TRUE(options().CompeteOnline);
    EXPECT_TRUE(options().ShowSetupOnActivate);
    EXPECT_EQ(Stored("User", "CompeteOnline"), QStringLiteral("True"));
}

TEST_F(FirstRunFixture, aMissingStagedPictureLeavesOnlyThatOneOut) {
    QFile::remove(Path("ttemp/strblock.bmp"));
    CheckFirstRun();
    EXPECT_FALSE(QFileInfo::exists(Path("plimsets/Stars/blocks.bmp")));
    EXPECT_TRUE(QFileInfo::exists(Path("plimsets/Stars/background.jpg")));
    EXPECT_TRUE(QFileInfo::exists(Path("plimsets/Stars/author.txt")));
    EXPECT_FALSE(QFileInfo::exists(Path("ttemp")));
}

TEST_F(FirstRunFixture, withoutAStagingFolderTheSetsStillGetTheirFoldersAndAuthorFiles) {
    ASSERT_TRUE(QDir(Path("ttemp")).removeRecursively());
    // The sets folder is removed too; the test expects it to be created again.
    ASSERT_TRUE(QDir(Path("plimsets")).removeRecursively());  // created when missing
    CheckFirstRun();
    for (const QString& set : kSetNames) {
        EXPECT_EQ(QDir(Path("plimsets/" + set)).entryList(QDir::Files), QStringList{"author.txt"}) << set.toStdString();
    }
    EXPECT_EQ(Titles(), MessageTitles({kCompeteTitle, "FYI"}));
    settings.Open();
    EXPECT_EQ(Stored("Product", "FirstRun"), QStringLiteral("False"));
}

// An existing set folder is matched whatever its letter case; AUTHOR.TXT keeps its name but gets
// the set's content, and the old background is overwritten.
TEST_F(FirstRunFixture, anExistingSetFolderInAnyCaseIsUsedAndItsFilesReplaced) {
    WriteFile(Path("plimsets/balls/AUTHOR.TXT"), "Someone\r\nMy balls\r\n 255 \r\n");
    WriteFile(Path("plimsets/balls/background.jpg"), "old picture");
    CheckFirstRun();
    EXPECT_EQ(QDir(Path("plimsets")).entryList({"balls"}, QDir::Dirs), QStringList{"balls"}) << "no second folder";
    EXPECT_EQ(QDir(Path("plimsets/balls")).entryList(QDir::Files),
              (QStringList{"AUTHOR.TXT", "background.jpg", "blocks.bmp"}));
    EXPECT_EQ(ReadFile(Path("plimsets/balls/AUTHOR.TXT")), QByteArray("Koltaby\r\nBalls\r\n 16777215 \r\n"));
    EXPECT_EQ(ReadFile(Path("plimsets/balls/background.jpg")), QByteArray("staged balback.jpg"));
}

TEST_F(FirstRunFixture, aStagingFolderWithOtherFilesStaysWithThem) {
    WriteFile(Path("ttemp/readme.txt"), "not a set picture");
    CheckFirstRun();
    // The staging folder is removed only when nothing else is left in it.
    EXPECT_EQ(QDir(Path("ttemp")).entryList(QDir::Files), QStringList{"readme.txt"});
}

// The three kinds of start, told apart by the two stored values.
struct StartCase {
    // Printed as the test name, through PrintTo below.
    const char* name;
    const char* firstRun;        // nullptr: absent
    const char* currentVersion;  // nullptr: absent
    std::vector<std::string> titles;
    bool installs;
};
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartKinds : public FirstRunFixture, public ::testing::WithParamInterface<StartCase> {};

// A start that installs leaves Balls/author.txt and no staging folder; one that does not leaves
// the staging folder as staged.
TEST_P(StartKinds, askWhatTheirKindOfStartAsks) {
    const StartCase& c = GetParam();
    if (c.firstRun) Store("Product", "FirstRun", c.firstRun);
    if (c.currentVersion) Store("Product", "CurrentVersion", c.currentVersion);
    CheckFirstRun();
    EXPECT_EQ(Titles(), c.titles);
    EXPECT_EQ(QFileInfo::exists(Path("plimsets/Balls/author.txt")), c.installs);
    EXPECT_EQ(QFileInfo::exists(Path("ttemp")), !c.installs);
    // The opener stays unused because the recording ports' default answer declines the changes
    // offer.
    EXPECT_TRUE(opener.opened.empty()) << "the changes offer was answered No";
}

// FirstRun absent or True makes a first run whatever the version; False with no version or with
// 1.4 makes an upgrade that also installs and asks about changes first; False with 1.5 asks
// nothing and installs nothing.
INSTANTIATE_TEST_SUITE_P(
    FirstRun, StartKinds,
    ::testing::Values(
        StartCase{"anEmptyStoreIsAFirstRun", nullptr, nullptr, MessageTitles({kCompeteTitle, "FYI"}), true},
        StartCase{"firstRunTrueWithThisVersionIsStillAFirstRun", "True", "1.5", MessageTitles({kCompeteTitle, "FYI"}),
                  true},
        StartCase{"firstRunFalseWithoutAVersionIsAnUpgrade", "False", nullptr,
                  MessageTitles({kChangesTitle, kCompeteTitle, "FYI"}), true},
        StartCase{"firstRunFalseWithAnOlderVersionIsAnUpgrade", "False", "1.4",
                  MessageTitles({kChangesTitle, kCompeteTitle, "FYI"}), true},
        StartCase{"thisVersionAfterItsFirstRunIsAnOrdinaryStart", "False", "1.5", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The competition question may be where the first run ends: the player
// closes the program, or it is killed, while the question is open. Without
// staged pictures the first run is over before the question; with them it is
// over only once they are installed.
struct StagingCase {
    const char* name;
    // Called first in the test to shape the staging folder before the run.
    void (*leave)(FirstRunFixture& fixture);  // the staging folder as the first start finds it
    bool nextStartIsOrdinary;
};
void PrintTo(const StagingCase& c, std::ostream* out) { *out << c.name; }

class EndedAtTheCompetitionQuestion : public FirstRunFixture, public ::testing::WithParamInterface<StagingCase> {};

// When the competition question appears, a second, separate first run starts from the store file
// as it is on disk at that moment; the outer hook clears itself so this happens once.
TEST_P(EndedAtTheCompetitionQuestion, startsNextAsWhatIsOnDiskSays) {
    GetParam().leave(*this);
    // Left as is if the question never came up, which fails either expectation below.
    std::vector<std::string> nextStart{"<the question was not asked>"};
    fake().onMessage = [&](std::string_view title) {
        if (title != kCompeteTitle || !fake().onMessage) return;
        fake().onMessage = nullptr;
        // A new start from the file as it is at this moment.
        SettingsStore disk(settings.path);
        RecordingPorts ports;
        Options options;
        const QString folder = programFolder.path() + u'/';
        FirstRun(disk, folder, folder, options, ports, opener).CheckFirstRun();
        nextStart = ports.EventsStartingWith("message:");
    };
    CheckFirstRun();
    // Without staged pictures the next start is ordinary; with them, the next start is a full
    // first run again.
    if (GetParam().nextStartIsOrdinary) EXPECT_EQ(nextStart, std::vector<std::string>{});
    else EXPECT_EQ(nextStart, MessageTitles({kCompeteTitle, "FYI"}));
}

INSTANTIATE_TEST_SUITE_P(
    FirstRun, EndedAtTheCompetitionQuestion,
    ::testing::Values(
        StagingCase{"noStagingFolder",
                    [](FirstRunFixture& f) { ASSERT_TRUE(QDir(f.Path("ttemp")).removeRecursively()); }, true},
        StagingCase{"anEmptyStagingFolder",
                    [](FirstRunFixture& f) {
                        for (const QString& name : kStagedFiles) ASSERT_TRUE(QFile::remove(f.Path("ttemp/" + name)));
                    },
                    true},
        StagingCase{"aStagingFolderOfSubfoldersOnly",
                    [](FirstRunFixture& f) {
                        ASSERT_TRUE(QDir(f.Path("ttemp")).removeRecursively());
                        // A file only inside a subfolder is not a staged picture, so this counts
                        // as staging nothing.
                        WriteFile(f.Path("ttemp/old/altback.jpg"), "not directly in the staging folder");
                    },
                    true},
        StagingCase{"stagedPictures", [](FirstRunFixture&) {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstRunFixture, anUpgradeOffersTheChangesOnceAndOpensThemOnYes) {
    Store("Product", "FirstRun", "False");
    Store("Product", "CurrentVersion", "1.4");
    // The player's edit to an author file is expected to be replaced on upgrade too.
    WriteFile(Path("plimsets/Balls/author.txt"), "edited by the player");
    fake().messageAnswer = MessageAnswer::Yes;
    CheckFirstRun();
    EXPECT_EQ(fake().messages[0],
              "Would you like to view the changes.txt file?  This contains a list of changes made to the new version "
              "of Quandrelo");
    ASSERT_EQ(opener.opened.size(), 1u);
    // The changes file is opened as a local file URL inside the program folder.
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(Path("changes.txt")));
    EXPECT_EQ(ReadFile(Path("plimsets/Balls/author.txt")), QByteArray("Koltaby\r\nBalls\r\n 16777215 \r\n"));
    EXPECT_EQ(Stored("Product", "FirstRun"), QStringLiteral("False"));

    // The start goes on to its first save, which stores this version.
    settings.Save();
    // Events are cleared so the second run's messages alone are checked; one open in total shows
    // the offer is not repeated.
    fake().events.clear();
    CheckFirstRun();
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(opener.opened.size(), 1u);
}

}  // namespace
}  // namespace quandrelo::testing
