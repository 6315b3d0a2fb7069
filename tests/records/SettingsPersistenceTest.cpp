// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsFixture.h"
#include "support/UnprivilegedRun.h"
#include "game/SizeTable.h"
#include "records/ComfortSettings.h"
#include "records/StoredValues.h"

namespace quandrelo::testing {
namespace {

// Builds the exact keys one save writes to an empty file, in order. That is 2 Product keys, 9 User
// keys, 150 high-score keys (5 sizes × 10 ranks × score, name and code) and 8 Stats counters, so
// 2+9+150+8 = 169, followed by the 6 Online keys.
QStringList KeysInSaveOrder() {
    QStringList keys{"Product/RunDirectory", "Product/CurrentVersion"};
    for (const char* key : {"Sound", "Name", "PlimSet", "SizeOption", "BlockTypes", "Email", "OnlineUserName",
                            "CompeteOnline", "Animate"})
        keys << QStringLiteral("User/") + key;
    // Sizes form the outer loop and ranks the inner one, and each rank writes score, name and code
    // in turn. For example: "Stats/1HighScore1", "Stats/1HighName1", "Stats/1HighCode1", then rank
    // 2.
    for (int size = 1; size <= 5; ++size)
        for (int rank = 1; rank <= 10; ++rank)
            keys << QStringLiteral("Stats/%1HighScore%2").arg(size).arg(rank)
                 << QStringLiteral("Stats/%1HighName%2").arg(size).arg(rank)
                 << QStringLiteral("Stats/%1HighCode%2").arg(size).arg(rank);
    // "Gameswon" is listed with a lowercase w because that is how the save writes it.
    for (const char* key : {"GamesStarted", "GamesCompleted", "BlocksCleared", "ClearTimes", "LongestStreak",
                            "Gameswon", "BlocksLeft", "TotalGameScore"})
        keys << QStringLiteral("Stats/") + key;
    for (const char* key : {"ScoreServer", "ScorePort", "HomePageAddress", "PlimSetSite", "DesignerMailAddress",
                            "ArtistMailAddress"})
        keys << QStringLiteral("Online/") + key;
    return keys;
}

// Lists the value each field takes when nothing usable was read. Callers fill the records with
// other values first, so passing proves the load overwrote every one of them.
void ExpectDefaults(const SettingsFixture& fixture) {
    const Options& options = fixture.records.options;
    EXPECT_EQ(options.PlayerName, "New Gamer");
    EXPECT_EQ(options.OnlineUserName, "Anonymous");
    EXPECT_EQ(options.Email, "Anonymous");
    EXPECT_TRUE(options.CompeteOnline);
    EXPECT_EQ(options.PlimSetName, "default");
    EXPECT_EQ(options.SoundMode, 2);
    EXPECT_FALSE(options.Animate);
    EXPECT_EQ(fixture.records.state.SizeOption, 2);
    EXPECT_EQ(fixture.records.state.BlockTypes, 4);
    EXPECT_EQ(fixture.records.highScores, HighScoreTable{});
    EXPECT_EQ(fixture.records.counters, LifetimeCounters{});
}

// Values unlike every default, so a value that is lost shows.
void FillWithNonDefaults(GameFixture& records) {
    // Starting from Options{} means any field not set below keeps its default.
    records.options = Options{};
    // Leading and trailing blanks, an equals sign, quotes and a non-ASCII letter check that the
    // name is written and read back exactly.
    records.options.PlayerName = "  Zoë = \"z\" ";
    records.options.OnlineUserName = "online";
    records.options.Email = "me@example.org";
    records.options.CompeteOnline = false;
    records.options.PlimSetName = "Marbles";
    records.options.SoundMode = 3;
    records.options.Animate = true;
    records.state.SizeOption = 5;
    records.state.BlockTypes = 7;
    // Each entry's name, score and code come from size*100+rank. For example, size 2, rank 3 gives
    // "p203", score 100000-200-3 = 99797 and code "M4-203", so a swapped rank or size shows.
    for (int size = 1; size <= 5; ++size)
        for (int rank = 1; rank <= 10; ++rank)
            records.highScores.At(rank, size) = {"p" + std::to_string(size * 100 + rank), 100000 - size * 100 - rank,
                                                 "M4-" + std::to_string(size * 100 + rank)};
    // The first counter sits at the int32 maximum and the last at the int32 minimum, so a width or
    // sign mistake on the way through the file shows.
    records.counters = {2147483647, 11, 7, 1234, 99, 32767, 4, -2147483647 - 1};
}

// Loading an empty file must replace every non-default value with its default; the save that
// follows then writes exactly the keys of KeysInSaveOrder.
TEST(SettingsStoreFile, anEmptyStoreGivesEveryDefaultAndOneSaveWritesAll169KeysInOrderThenTheOnlineAddresses) {
    SettingsFixture fixture;
    FillWithNonDefaults(fixture.records);
    fixture.Load();
    ExpectDefaults(fixture);
    // The table alone says what a value is before it was ever saved; the
    // options the program starts with agree with it.
    EXPECT_EQ(fixture.records.options, Options{});

    fixture.Save();
    // Comparing the whole list checks the count, the order and the absence of duplicates at once.
    EXPECT_EQ(fixture.FileKeys(), KeysInSaveOrder());
    const QByteArray text = fixture.FileBytes();
    // RunDirectory is written as the path the persistence was given, including its trailing slash.
    EXPECT_TRUE(text.contains("RunDirectory=/opt/quandrelo/\n"));
    EXPECT_TRUE(text.contains("CurrentVersion=1.5\n"));
    // Flags are written as "True" or "False", and an unplayed high-score slot's name is written as
    // "---".
    EXPECT_TRUE(text.contains("CompeteOnline=True\n"));
    EXPECT_TRUE(text.contains("Animate=False\n"));
    EXPECT_TRUE(text.contains("1HighName1=---\n"));
    // A missing file is not an error, so the player is shown no message.
    EXPECT_TRUE(fixture.records.fake.messages.empty());
}

TEST(SettingsStoreFile, everyValueComesBackAtTheNextStart) {
    SettingsFixture fixture;
    FillWithNonDefaults(fixture.records);
    fixture.Save();
    const GameFixture& saved = fixture.records;
    const Options options = saved.options;
    const LifetimeCounters counters = saved.counters;
    const HighScoreTable highScores = saved.highScores;

    // Clearing the records before Open and Load makes sure the values compared below came from the
    // file and not from memory.
    fixture.records.options = Options{};
    fixture.records.counters = {};
    fixture.records.highScores.Reset();
    fixture.Open();
    fixture.Load();

    EXPECT_EQ(fixture.records.options.PlayerName, options.PlayerName);
    EXPECT_EQ(fixture.records.options.OnlineUserName, options.OnlineUserName);
    EXPECT_EQ(fixture.records.options.Email, options.Email);
    EXPECT_EQ(fixture.records.options.CompeteOnline, options.CompeteOnline);
    EXPECT_EQ(fixture.records.options.PlimSetName, options.PlimSetName);
    EXPECT_EQ(fixture.records.options.SoundMode, options.SoundMode);
    EXPECT_EQ(fixture.records.options.Animate, options.Animate);
    EXPECT_EQ(fixture.records.state.SizeOption, 5);
    EXPECT_EQ(fixture.records.state.BlockTypes, 7);
    EXPECT_EQ(fixture.records.counters, counters);
    EXPECT_EQ(fixture.records.highScores, highScores);
}

// Older files carry only score and name, so a missing code loads as empty text. Every other entry,
// set by FillWithNonDefaults, must fall back to the default table.
TEST(SettingsStoreFile, highScoresSavedWithoutTheirBoardsLoadAsEntriesOfNoBoard) {
    SettingsFixture fixture;
    FillWithNonDefaults(fixture.records);
    fixture.WriteFile("[Stats]\n2HighScore1=500\n2HighName1=Old\n");
    fixture.Load();
    HighScoreTable expected;
    // At takes rank first, then size, so "2HighScore1" (size 2, rank 1) lands in At(1, 2).
    expected.At(1, 2) = {"Old", 500, ""};
    EXPECT_EQ(fixture.records.highScores, expected);
}

// A name holding line breaks and a section header must be stored as one value. GamesStarted stays
// 0 and the key count stays at kKeysWritten, so the name added no lines of its own.
TEST(SettingsStoreFile, aNameWithALineBreakCannotAddKeysOfItsOwnAndComesBackWhole) {
    SettingsFixture fixture;
    fixture.records.options.PlayerName = "Eve\n[Stats]\r\nGamesStarted=999";
    fixture.Save();
    fixture.Open();
    fixture.Load();
    EXPECT_EQ(fixture.records.counters.GamesStarted, 0);
    EXPECT_EQ(fixture.records.options.PlayerName, "Eve\n[Stats]\r\nGamesStarted=999");
    EXPECT_EQ(fixture.FileKeys().size(), kKeysWritten);
}

// Loading also sets the board's width and height from the size table, for the size just read.
TEST(SettingsStoreFile, loadingSizesTheBoardByTheSizeRead) {
    SettingsFixture fixture;
    fixture.WriteFile("[User]\nSizeOption=4\n");
    fixture.Load();
    EXPECT_EQ(fixture.records.state.BoardWidth, LookUpSize(4)->Width);
    EXPECT_EQ(fixture.records.state.BoardHeight, LookUpSize(4)->Height);
}

// Section and key are matched without regard to case. On save, the existing line is updated where
// it stands and keeps its lowercase spelling instead of gaining a second "Gameswon" line.
TEST(SettingsStoreFile, gamesWonIsWrittenAsGameswonAndFoundInAnyCase) {
    SettingsFixture fixture;
    fixture.WriteFile("[stats]\ngameswon=7\n");
    fixture.Load();
    EXPECT_EQ(fixture.records.counters.GamesWon, 7);

    fixture.records.counters.GamesWon = 8;
    fixture.Save();
    const QStringList keys = fixture.FileKeys();
    EXPECT_EQ(keys.filter(QStringLiteral("gameswon"), Qt::CaseInsensitive), QStringList{"stats/gameswon"});
    // Every entry from FileKeys contains "/", so this counts all key lines; a count still at
    // kKeysWritten means nothing was duplicated.
    EXPECT_EQ(keys.filter(QStringLiteral("/"), Qt::CaseInsensitive).size(), kKeysWritten);

    fixture.records.counters.GamesWon = 0;
    fixture.Open();
    fixture.Load();
    // GamesWon is cleared before Open, so the 8 here must come from the file.
    EXPECT_EQ(fixture.records.counters.GamesWon, 8);
}

TEST(SettingsStoreFile, keysAndLinesThatAreNotOursSurviveEverySave) {
    SettingsFixture fixture;
    fixture.WriteFile("; my notes\n[Product]\nFirstRun=False\n\n[Mods]\nSpeed=11\nnot a key line\n");
    fixture.Load();
    fixture.Save();
    fixture.records.counters.GamesStarted = 5;
    fixture.Save();

    const QByteArray text = fixture.FileBytes();
    EXPECT_TRUE(text.startsWith("; my notes\n[Product]\nFirstRun=False\n"));
    EXPECT_TRUE(text.contains("[Mods]\nSpeed=11\nnot a key line\n"));
    EXPECT_TRUE(text.contains("GamesStarted=5\n"));
    // That is our keys plus FirstRun and Speed; "not a key line" has no '=', so FileKeys skips it,
    // yet the check above shows it was kept.
    EXPECT_EQ(fixture.FileKeys().size(), kKeysWritten + 2);
}

// Existing lines keep their spacing, and a changed value is rewritten in place. A missing [User]
// key goes right after that section's last key line, ahead of the comment and blank line that
// close the section.
TEST(SettingsStoreFile, handWrittenLinesKeepTheirFormAndNewKeysJoinTheirSection) {
    SettingsFixture fixture;
    fixture.WriteFile("[User]\n  Sound = 3   \nName=Old\n; end of the user part\n\n[Stats]\n");
    fixture.Load();
    fixture.records.options.PlayerName = "New";
    fixture.Save();
    const QByteArray text = fixture.FileBytes();
    // The Sound line is untouched because its value is unchanged; the Name line is rewritten, and
    // PlimSet, the first absent key, follows it.
    EXPECT_TRUE(text.startsWith("[User]\n  Sound = 3   \nName=New\nPlimSet=default\n")) << text.constData();
    // Animate is the last User key, and it lands before the section's closing comment.
    EXPECT_TRUE(text.contains("Animate=False\n; end of the user part\n\n[Stats]\n")) << text.constData();
}

// Lines added by another program between our load and our save are merged into the save rather
// than overwritten by our copy.
TEST(SettingsStoreFile, keysAddedByAnotherProgramWhileWePlaySurviveOurNextSave) {
    SettingsFixture fixture;
    fixture.Load();
    fixture.Save();
    QByteArray text = fixture.FileBytes();
    text.replace("[Product]\n", "[Product]\nFirstRun=False\n");
    fixture.WriteFile(text);

    fixture.records.counters.GamesStarted = 2;
    fixture.Save();
    EXPECT_TRUE(fixture.FileBytes().contains("FirstRun=False\n"));
    EXPECT_TRUE(fixture.FileBytes().contains("GamesStarted=2\n"));
}

TEST(SettingsStoreFile, aSaveThatChangesNothingLeavesTheFileAlone) {
    SettingsFixture fixture;
    fixture.Load();
    fixture.Save();
    // The inode and modification time are taken after the first save, as the baseline for the
    // no-change saves below.
    struct stat before {};
    ASSERT_EQ(::stat(fixture.path.toLocal8Bit().constData(), &before), 0);

    fixture.Open();  // a new start compares with what it read, too
    fixture.Load();
    fixture.Save();
    fixture.Save();
    struct stat after {};
    ASSERT_EQ(::stat(fixture.path.toLocal8Bit().constData(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);  // every real save replaces the file, so a new inode would show one
    // The nanoseconds of the modification time are compared as well, so even a rewrite within the
    // same second would show.
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);

    // A single changed counter is enough for a real save, which the new inode then shows.
    fixture.records.counters.ClearTimes = 1;
    fixture.Save();
    ASSERT_EQ(::stat(fixture.path.toLocal8Bit().constData(), &after), 0);
    EXPECT_NE(before.st_ino, after.st_ino);
}

// An absolute XDG_CONFIG_HOME is used as given, while an empty or relative one falls back to the
// home folder's .config.
TEST(SettingsStoreFile, theFileLivesInTheConfigFolderUnderTheProgramName) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/quandrelo-config");
    EXPECT_EQ(SettingsStore::DefaultFilePath(), "/tmp/quandrelo-config/" + SettingsStore::ProgramBaseName() + ".ini");
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(SettingsStore::DefaultFilePath(), QDir::homePath() + "/.config/" + SettingsStore::ProgramBaseName() + ".ini");
    qputenv("XDG_CONFIG_HOME", "relative/folder");
    EXPECT_EQ(SettingsStore::DefaultFilePath(), QDir::homePath() + "/.config/" + SettingsStore::ProgramBaseName() + ".ini");
    // The saved value is put back so that later tests see the environment they started with.
    qputenv("XDG_CONFIG_HOME", saved);
}

// A hand-edited file: each value that cannot be used falls back to its default
// and the rest of the file still counts.
struct DamagedValue {
    // Gives the parameter's name, used by PrintTo and by the instantiation's name lambda.
    const char* name;
    QByteArray file;
    std::function<void(const GameFixture&)> check;
};

void PrintTo(const DamagedValue& value, std::ostream* out) { *out << value.name; }

class DamagedValues : public ::testing::TestWithParam<DamagedValue> {};

// For each damaged file the check runs on the loaded records. A save must then neither set the
// file aside as .bak nor show a message, because damage to single values does not make the file
// unreadable.
TEST_P(DamagedValues, giveTheDefaultOrTheValueMeantAndTheFileIsNotSetAside) {
    SettingsFixture fixture;
    FillWithNonDefaults(fixture.records);
    fixture.WriteFile(GetParam().file);
    fixture.Load();
    GetParam().check(fixture.records);

    fixture.Save();
    EXPECT_FALSE(QFileInfo::exists(fixture.path + ".bak"));
    EXPECT_TRUE(fixture.records.fake.messages.empty());
}

const DamagedValue kDamagedValues[] = {
    {"lettersInANumber", "[User]\nSound=loud\n[Stats]\nGamesStarted=12abc\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.SoundMode, 2); EXPECT_EQ(r.counters.GamesStarted, 0); }},
    {"sizeOutOfRange", "[User]\nSizeOption=6\nBlockTypes=2\nSound=0\n",
     [](const GameFixture& r) { EXPECT_EQ(r.state.SizeOption, 2); EXPECT_EQ(r.state.BlockTypes, 4); EXPECT_EQ(r.options.SoundMode, 2); }},
    {"highestAccepted", "[User]\nSizeOption=5\nBlockTypes=7\nSound=3\n",
     [](const GameFixture& r) { EXPECT_EQ(r.state.SizeOption, 5); EXPECT_EQ(r.state.BlockTypes, 7); EXPECT_EQ(r.options.SoundMode, 3); }},
    {"countsPastTheirWidthStayAtTheTop",
     "[Stats]\nGamesStarted=2147483648\nLongestStreak=2147483647\nBlocksLeft=99999999999999999999999\n"
     "1HighScore1=2147483648\nTotalGameScore=-2147483649\n",
     [](const GameFixture& r) {
         // 2147483648 is one past the int32 maximum and stays at that maximum. LongestStreak stops
         // at 32767, the 23-digit BlocksLeft stops at the int32 maximum, and -2147483649 stays at
         // the int32 minimum instead of wrapping around.
         EXPECT_EQ(r.counters.GamesStarted, 2147483647);
         EXPECT_EQ(r.counters.LongestStreak, 32767);
         EXPECT_EQ(r.counters.BlocksLeft, 2147483647);
         EXPECT_EQ(r.highScores.At(1, 1).Score, 2147483647);
         EXPECT_EQ(r.counters.TotalGameScore, -2147483647 - 1);
     }},
    // No play gives a count or a high score below 0, but a total score may be.
    {"negativeCountsAndHighScoresAreZero",
     "[Stats]\nGamesCompleted=-1\nGameswon=-5\nBlocksCleared=-2147483648\nClearTimes=-1\nLongestStreak=-1\n"
     "BlocksLeft=-4\n3HighScore2=-1\nTotalGameScore=-40\n",
     [](const GameFixture& r) {
         // Every count becomes 0, while TotalGameScore keeps its -40.
         EXPECT_EQ(r.counters, (LifetimeCounters{0, 0, 0, 0, 0, 0, 0, -40}));
         EXPECT_EQ(r.highScores.At(2, 3).Score, 0);
     }},
    // A hand edit or an older copy can leave a raw control character in a
    // value, or a crash a few NULs: the rest of the file still counts.
    {"aRawControlCharacterInAValue", "[User]\nName=Eve\x1B[31m\nSizeOption=4\n[Stats]\nGamesStarted=12\n",
     [](const GameFixture& r) {
         // The control byte stays in the name, and the lines after it still load.
         EXPECT_EQ(r.options.PlayerName, "Eve\x1B[31m");
         EXPECT_EQ(r.state.SizeOption, 4);
         EXPECT_EQ(r.counters.GamesStarted, 12);
     }},
    {"twoNulsOnALineOfTheirOwn", QByteArrayLiteral("[User]\nSizeOption=4\n\0\0\n[Stats]\n5HighScore1=900\nGamesStarted=12\n"),
     [](const GameFixture& r) {
         // The line of NULs is skipped, and the section header after it still counts.
         EXPECT_EQ(r.state.SizeOption, 4);
         EXPECT_EQ(r.highScores.At(1, 5).Score, 900);
         EXPECT_EQ(r.counters.GamesStarted, 12);
     }},
    {"nulsBeforeAHeaderAndAKey", QByteArrayLiteral("[User]\nSizeOption=4\n\0\0[Stats]\n\x01\x02GamesStarted=12\n"),
     [](const GameFixture& r) { EXPECT_EQ(r.state.SizeOption, 4); EXPECT_EQ(r.counters.GamesStarted, 12); }},
    {"nulsInANumberGiveItsDefaultAlone", QByteArrayLiteral("[Stats]\nGamesStarted=1\0\0\nClearTimes=7\n"),
     [](const GameFixture& r) { EXPECT_EQ(r.counters.GamesStarted, 0); EXPECT_EQ(r.counters.ClearTimes, 7); }},
    {"nulsAfterTheLastLine", QByteArrayLiteral("[Stats]\nGamesStarted=12\n\0\0\0\0"),
     [](const GameFixture& r) { EXPECT_EQ(r.counters.GamesStarted, 12); }},
    {"blanksAroundNamesAndValues", "[ stats ]\n  GamesStarted =  41 \n",
     [](const GameFixture& r) { EXPECT_EQ(r.counters.GamesStarted, 41); }},
    {"flagsInAnyCaseButNothingElse", "[User]\nAnimate=tRUE\nCompeteOnline=no\n",
     [](const GameFixture& r) { EXPECT_TRUE(r.options.Animate); EXPECT_TRUE(r.options.CompeteOnline); }},
    {"windowsLineEnds", "[User]\r\nName=Ann\r\nSizeOption=3\r\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.PlayerName, "Ann"); EXPECT_EQ(r.state.SizeOption, 3); }},
    {"theSameKeyTwiceInDifferentCaseFirstCounts", "[User]\nname=First\nNAME=Second\n[user]\nName=Third\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.PlayerName, "First"); }},
    {"aSetNameThatLeadsOutOfTheSetsFolder", "[User]\nPlimSet=../../etc\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.PlimSetName, "default"); }},
    {"singleByteTextFromAnOldEditor", "[User]\nName=Jos\xE9\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.PlayerName, "Jos\xC3\xA9"); }},
    {"keysBeforeAnySectionAreNotOurs", "Name=Nobody\n",
     [](const GameFixture& r) { EXPECT_EQ(r.options.PlayerName, "New Gamer"); }},
};

// Each instance is named after its entry, so a failure shows, for example, ".../sizeOutOfRange";
// gtest requires these names to be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(SettingsStoreFile, DamagedValues, ::testing::ValuesIn(kDamagedValues),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's flags and the comforts' are read by one rule, each falling back
// to its own default.
TEST(SettingsStoreFile, everyFlagIsReadByTheSameRule) {
    // Only true or false count, in any case and with blanks trimmed. "no", "1" and empty text give
    // nullopt, and each field then takes its own default: Animate false, CompeteOnline true,
    // GroupPreview true.
    const std::pair<const char*, std::optional<bool>> texts[] = {
        {"True", true}, {"false", false}, {" TRUE ", true}, {"no", std::nullopt}, {"1", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, meant] : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseFlag(QString::fromLatin1(text)), meant);
        SettingsFixture fixture;
        fixture.WriteFile(QByteArray("[User]\nAnimate=") + text + "\nCompeteOnline=" + text +
                          "\n[Comforts]\nGroupPreview=" + text + "\n");
        fixture.Load();
        EXPECT_EQ(fixture.records.options.Animate, meant.value_or(false));
        EXPECT_EQ(fixture.records.options.CompeteOnline, meant.value_or(true));
        // ComfortSettings reads [Comforts] from the same store, by the same flag rule.
        EXPECT_EQ(ComfortSettings(*fixture.store, fixture.records.fake).GroupPreview(), meant.value_or(true));
    }
}

TEST(SettingsStoreFile, windowsLineEndsStayWindowsLineEnds) {
    SettingsFixture fixture;
    fixture.WriteFile("[User]\r\nName=Ann\r\n");
    fixture.Load();
    fixture.Save();
    const QByteArray text = fixture.FileBytes();
    // The key added by the save takes the file's CRLF line end.
    EXPECT_TRUE(text.startsWith("[User]\r\nName=Ann\r\nSound=2\r\n"));
    // Every \n is preceded by \r, so no plain line end was written.
    EXPECT_EQ(text.count("\r\n"), text.count("\n"));
}

TEST(SettingsStoreFile, aBinaryFileGivesDefaultsAndIsKeptAsideBeforeTheFirstSaveAndThePlayerIsToldWhere) {
    SettingsFixture fixture;
    // The length is passed explicitly because the bytes contain NULs.
    QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[Stats]\nGamesStarted=9\n", 40);
    fixture.WriteFile(binary);
    FillWithNonDefaults(fixture.records);
    // Despite the readable-looking GamesStarted=9 line, the whole file is rejected, so the
    // defaults stand.
    fixture.Load();
    ExpectDefaults(fixture);

    // Before the first save the original bytes are copied to path + ".bak". The second save
    // neither copies them again nor shows another message.
    fixture.Save();
    fixture.Save();
    EXPECT_EQ(fixture.FileKeys().size(), kKeysWritten);
    QFile kept(fixture.path + ".bak");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), binary);
    EXPECT_FALSE(QFileInfo::exists(fixture.path + ".bak2"));  // kept once, not at every save
    ASSERT_EQ(fixture.records.fake.messages.size(), 1u);  // once, though saved twice
    // The message quotes the backup's path: the path is immediately followed by a closing quote.
    EXPECT_NE(fixture.records.fake.messages[0].find((fixture.path + ".bak\"").toStdString()), std::string::npos)
        << fixture.records.fake.messages[0];
}

// With a folder at the file's path, loading gives the defaults and saving fails. Only the first
// failure is reported, and the folder is left where it is.
TEST(SettingsStoreFile, aFolderInPlaceOfTheFileGivesDefaultsAndASaveFailsOnceWithAMessage) {
    SettingsFixture fixture;
    ASSERT_TRUE(QDir().mkpath(fixture.path));
    FillWithNonDefaults(fixture.records);
    fixture.Load();
    ExpectDefaults(fixture);

    fixture.Save();
    fixture.Save();
    ASSERT_EQ(fixture.records.fake.messages.size(), 1u);
    EXPECT_NE(fixture.records.fake.messages[0].find(fixture.path.toStdString()), std::string::npos);
    EXPECT_TRUE(QFileInfo(fixture.path).isDir());
}

TEST(SettingsStoreFile, aFileWeMayNotReadIsLeftAsItIs) {
    // A superuser can read a file with mode 0, so the test instead asks for a run as an
    // unprivileged user.
    if (testing::RunningAsSuperuser()) {
        EXPECT_TRUE(testing::PassesAsUnprivilegedUser());
        return;
    }
    SettingsFixture fixture;
    fixture.WriteFile("[Stats]\nGamesStarted=500\n");
    // Mode 0 makes the file unreadable to this process, so the load gets the defaults.
    ASSERT_EQ(::chmod(fixture.path.toLocal8Bit().constData(), 0), 0);
    fixture.Load();
    EXPECT_EQ(fixture.records.counters.GamesStarted, 0);
    // Saving must not replace a file that was never read with this run's defaults; the player is
    // told once instead.
    fixture.Save();
    ::chmod(fixture.path.toLocal8Bit().constData(), 0600);
    EXPECT_EQ(fixture.FileBytes(), "[Stats]\nGamesStarted=500\n");
    EXPECT_EQ(fixture.records.fake.messages.size(), 1u);

    // Mended while we play, the file still must not get this run's defaults in
    // place of its own values: the next start reads it.
    fixture.records.counters.ClearTimes = 8;
    // Even after permissions are restored the save still leaves the file alone, because this run
    // never read its values.
    fixture.Save();
    EXPECT_EQ(fixture.FileBytes(), "[Stats]\nGamesStarted=500\n");
    fixture.Open();
    fixture.Load();
    // The next start reads the file's own 500.
    EXPECT_EQ(fixture.records.counters.GamesStarted, 500);
}

TEST(SettingsStoreFile, aSaveThatCannotBeWrittenIsReportedOnceAndTheGameGoesOn) {
    QTemporaryDir folder;
    // A plain file where the settings folder should be means the path below can never be created.
    const QString blocker = folder.filePath("config");
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    SettingsFixture fixture;
    fixture.path = blocker + "/Quandrelo.ini";  // its folder is a plain file: no save can succeed
    fixture.Open();
    fixture.Load();

    fixture.records.counters.GamesStarted = 1;
    fixture.Save();
    fixture.records.counters.GamesStarted = 2;
    fixture.Save();
    // Two failed saves produce one message only.
    ASSERT_EQ(fixture.records.fake.messages.size(), 1u);
    const std::string& message = fixture.records.fake.messages[0];
    EXPECT_NE(message.find(fixture.path.toStdString()), std::string::npos);
    // The recording port logged exactly one message event.
    EXPECT_EQ(fixture.records.fake.EventsStartingWith("message:"), std::vector<std::string>{"message:"});

    // The system's own reason follows the path, in whatever language the system speaks.
    const std::string afterPath = "\": ";
    // After the quoted path comes '": ', then the system's reason, then ".\n\n". The blank line
    // must come later than right after the separator, so the reason is not empty.
    const size_t reason = message.find(afterPath);
    ASSERT_NE(reason, std::string::npos) << message;
    EXPECT_GT(message.find(".\n\n", reason), reason + afterPath.size()) << "the reason is missing: " << message;

    // Play goes on with the records in memory, and later failures stay quiet.
    fixture.Save();
    EXPECT_EQ(fixture.records.fake.messages.size(), 1u);
    EXPECT_EQ(fixture.records.counters.GamesStarted, 2);
}

}  // namespace
}  // namespace quandrelo::testing

namespace quandrelo::testing {
namespace {

// Any text a name can hold comes back: control characters, a NUL, and a
// zero-width no-break space at the start (which a UTF-8 reader may take for a
// byte order mark and drop).
TEST(SettingsStoreFile, controlCharactersInANameOrTheProgramFolderComeBackAtTheNextStart) {
    SettingsFixture fixture;
    fixture.appPath = QStringLiteral("/opt/\x1B[1mgames/");
    fixture.Open();
    fixture.records.options.PlayerName = "Eve\x1B[31m\x01\t";
    // The explicit length 10 keeps the embedded NUL inside the string.
    fixture.records.options.OnlineUserName = std::string("nul\0inside", 10);
    fixture.records.options.Email = "\xEF\xBB\xBF\xEF\xBB\xBFtwice@example.org";
    fixture.records.counters.GamesStarted = 3;
    fixture.Save();
    // A value with control characters is written quoted as $'...' with escapes such as \x1B, \x01
    // and \t, so the file keeps one line per key.
    EXPECT_TRUE(fixture.FileBytes().contains("Name=$'Eve\\x1B[31m\\x01\\t'\n"));

    fixture.records.options = Options{};
    fixture.records.counters = {};
    fixture.Open();
    fixture.Load();
    EXPECT_EQ(fixture.records.options.PlayerName, "Eve\x1B[31m\x01\t");
    EXPECT_EQ(fixture.records.options.OnlineUserName, std::string("nul\0inside", 10));
    EXPECT_EQ(fixture.records.options.Email, "\xEF\xBB\xBF\xEF\xBB\xBFtwice@example.org");
    EXPECT_EQ(fixture.records.counters.GamesStarted, 3);
    EXPECT_EQ(fixture.store->Read(u"Product", u"RunDirectory", {}), fixture.appPath);
    // No .bak file: the escaped file is read as a settings file, not set aside as binary.
    EXPECT_FALSE(QFileInfo::exists(fixture.path + ".bak"));
    EXPECT_TRUE(fixture.records.fake.messages.empty());
}

// Each unchanged line keeps its own line end, including "\r\r\n"; a newly written line takes CRLF.
TEST(SettingsStoreFile, aSaveKeepsTheLineEndOfEveryLineItDoesNotChange) {
    SettingsFixture fixture;
    fixture.WriteFile("; note\n[Mine]\r\nKey=1\r\r\n[User]\r\nName=Ann\r\n");
    fixture.Load();
    fixture.Save();
    fixture.records.counters.GamesStarted = 1;
    fixture.Save();
    const QByteArray text = fixture.FileBytes();
    EXPECT_TRUE(text.startsWith("; note\n[Mine]\r\nKey=1\r\r\n[User]\r\nName=Ann\r\nSound=2\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("\r\nGamesStarted=1\r\n"));
    // Exactly one \n has no \r before it.
    EXPECT_EQ(text.count("\r\n"), text.count("\n") - 1);  // the one plain line end is the note's own
}

// Each stored field is changed alone to another value it may hold.
void ChangeField(const StoredField& field, const StoredValue& value) {
    // Strings get "x" appended and flags flip; QString fields are left alone. Integers take the
    // field's lowest allowed value, or one above it if they already hold it; for example, a count
    // at 5 with Lowest 0 becomes 0, and one at 0 becomes 1.
    std::visit([&](auto* target) {
        using Target = std::remove_cvref_t<decltype(*target)>;
        if constexpr (std::is_same_v<Target, std::string>) *target += "x";
        else if constexpr (std::is_same_v<Target, bool>) *target = !*target;
        else if constexpr (std::is_same_v<Target, QString>) {}
        else {
            // The lower bound is raised to the target type's minimum, so that lowest itself fits
            // the type.
            const int64_t lowest = std::max<int64_t>(value.Lowest, std::numeric_limits<Target>::min());
            *target = static_cast<Target>(*target == lowest ? lowest + 1 : lowest);
        }
    }, field);
}

TEST(SettingsStoreFile, aChangeToAnyOneStoredFieldAloneReachesTheFileAndComesBack) {
    SettingsFixture fixture;
    fixture.Load();
    fixture.Save();
    // Field returns pointers into the fixture's own records through this view, so each change
    // reaches the next Save.
    const StoredRecords records{fixture.records.state, fixture.records.options, fixture.records.counters,
                                fixture.records.highScores, fixture.appPath};
    int changed = 0;
    for (const StoredValue& value : StoredValueTable()) {
        // Values that are not loaded are skipped.
        if (!value.Loaded) continue;
        const QByteArray before = fixture.FileBytes();
        const QString oldText = StoredText(value, records);
        ChangeField(value.Field(records, value.Rank, value.Size), value);
        const QString newText = StoredText(value, records);
        // Stops the test if the change left the stored text as it was, which would make the file
        // check below meaningless.
        ASSERT_NE(newText, oldText) << value.Key.toStdString();
        fixture.Save();
        EXPECT_NE(fixture.FileBytes(), before) << value.Section.toStdString() << "/" << value.Key.toStdString();
        EXPECT_EQ(fixture.store->Read(value.Section, value.ReadKey, {}), newText) << value.Key.toStdString();
        ++changed;
    }
    EXPECT_EQ(changed, 167);  // all but the program folder and the version, which the player cannot change

    // And the next start reads every one of them back.
    const QStringList saved = [&] {
        // Takes the text of every value after all the changes, as the snapshot the restart must
        // reproduce.
        QStringList texts;
        for (const StoredValue& value : StoredValueTable()) texts << StoredText(value, records);
        return texts;
    }();
    // Clears the records and restarts, so every value compared below comes from the file.
    fixture.records.options = Options{};
    fixture.records.counters = {};
    fixture.records.highScores.Reset();
    fixture.Open();
    fixture.Load();
    // records views the fixture's fields, so StoredText now reads the freshly loaded values, index
    // by index against the snapshot.
    for (size_t index = 0; index < StoredValueTable().size(); ++index)
        EXPECT_EQ(StoredText(StoredValueTable()[index], records), saved[static_cast<qsizetype>(index)]);
}

}  // namespace
}  // namespace quandrelo::testing
