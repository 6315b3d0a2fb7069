// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "records/OnlineSettings.h"

#include <QRegularExpression>

namespace quandrelo::testing {
namespace {

// An OnlineSettings made before anything is loaded answers with the defaults. After one Load and
// Save, the [Online] section stands last in the file. A second, real save after a counter change
// must leave exactly those six keys, with none added again.
TEST(OnlineSettings, anEmptyFileGivesTheDefaultsAndTheFirstSaveWritesThemOnce) {
    SettingsFixture fixture;
    OnlineSettings online(*fixture.store);
    EXPECT_EQ(online.ScoreServer(), QStringLiteral("localhost"));
    EXPECT_EQ(online.ScorePort(), 5544);
    EXPECT_EQ(online.HomePageAddress(), QStringLiteral("http://localhost:5580"));
    // Only what this project runs itself: the competition server's pages, and no mail address.
    EXPECT_EQ(online.PlimSetSite(), QStringLiteral("http://localhost:5580/plimsets/"));
    EXPECT_EQ(online.DesignerMailAddress(), QString());
    EXPECT_EQ(online.ArtistMailAddress(), QString());

    fixture.Load();
    fixture.Save();
    const QByteArray text = fixture.FileBytes();
    EXPECT_TRUE(text.endsWith("[Online]\nScoreServer=localhost\nScorePort=5544\nHomePageAddress=http://localhost:5580\n"
                              "PlimSetSite=http://localhost:5580/plimsets/\nDesignerMailAddress=\n"
                              "ArtistMailAddress=\n"))
        << text.constData();
    // A changed counter makes this save a real rewrite, because a save that changes nothing leaves
    // the file alone; so the count below checks a rewrite.
    fixture.records.counters.GamesStarted = 1;
    fixture.Save();
    // FileKeys yields "Section/Key" entries, so this filter counts the [Online] lines; exactly six
    // means the first save's addresses were neither repeated nor dropped.
    EXPECT_EQ(fixture.FileKeys().filter(QStringLiteral("Online/")).size(), 6);
}

// The player's key is made once, from the system's random source, kept in
// the file across starts and saves, and made afresh only when it no longer reads.
TEST(OnlineSettings, thePlayersKeyIsMadeOnceAndKept) {
    SettingsFixture fixture;
    fixture.Load();
    fixture.Save();
    QString key;
    {
        OnlineSettings online(*fixture.store);
        key = online.PlayerKey();
        // 32 lowercase hex digits hold 16 bytes of the random source.
        EXPECT_EQ(key.size(), 32);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(key).hasMatch()) << key.toStdString();
        // Asking again returns the key already made rather than a new one.
        EXPECT_EQ(online.PlayerKey(), key);
    }
    // A counter change forces a real save; Open and Load then act as the next start, so the key
    // must survive both the rewrite and a fresh read of the file.
    fixture.records.counters.GamesStarted = 5;
    fixture.Save();
    fixture.Open();
    fixture.Load();
    OnlineSettings again(*fixture.store);
    EXPECT_EQ(again.PlayerKey(), key);
    // A fixture in another temporary folder makes its own key, so the key is not one fixed value.
    EXPECT_NE(OnlineSettings(*SettingsFixture().store).PlayerKey(), key);

    QByteArray text = fixture.FileBytes();
    // Text that is not 32 hex digits no longer reads as a key, so the next OnlineSettings must
    // make a new one.
    text.replace("PlayerKey=" + key.toLatin1(), "PlayerKey=not a key");
    fixture.WriteFile(text);
    const QString remade = OnlineSettings(*fixture.store).PlayerKey();
    EXPECT_EQ(remade.size(), 32);
    EXPECT_NE(remade, key);
    // The new key is in the file at once, with no Save call in between.
    EXPECT_TRUE(fixture.FileBytes().contains("PlayerKey=" + remade.toLatin1()));
}

TEST(OnlineSettings, aHandEditIsReadAfreshAndSurvivesEverySaveAndAnAbsentKeyComesBackOnce) {
    SettingsFixture fixture;
    fixture.Load();
    fixture.Save();
    OnlineSettings online(*fixture.store);
    EXPECT_EQ(online.ScoreServer(), QStringLiteral("localhost"));

    QByteArray text = fixture.FileBytes();
    // The edit changes the key's case, adds blanks around the '=' and after the value, and removes
    // ScorePort entirely.
    text.replace("ScoreServer=localhost\n", "scoreserver = scores.example.org \n");
    text.replace("ScorePort=5544\n", "");
    fixture.WriteFile(text);
    EXPECT_EQ(online.ScoreServer(), QStringLiteral("scores.example.org"));  // the same object, no new start

    // These are two real saves: the first puts the missing ScorePort back and the second must not
    // add it again; neither may rewrite the hand-edited line into the usual form.
    fixture.records.counters.GamesStarted = 7;
    fixture.Save();
    fixture.records.counters.GamesStarted = 8;
    fixture.Save();
    text = fixture.FileBytes();
    EXPECT_TRUE(text.contains("scoreserver = scores.example.org \n"));
    // A count of exactly one catches a duplicated line.
    EXPECT_EQ(text.count("ScorePort=5544\n"), 1);
    EXPECT_EQ(online.ScoreServer(), QStringLiteral("scores.example.org"));
    // The restored port reads as the default, 5544.
    EXPECT_EQ(online.ScorePort(), 5544);
}

TEST(OnlineSettings, valuesThatCannotBeUsedGiveTheirDefaults) {
    struct Case {
        const char* port;
        uint16_t expected;
    };
    // Only whole numbers from 1 to 65535 are taken, with surrounding blanks trimmed. So 0, 65536,
    // -1, "80x" and empty text each give 5544, while 1, 65535 and " 6000 " are kept as written.
    for (const Case& test : {Case{"0", 5544}, Case{"65536", 5544}, Case{"-1", 5544}, Case{"80x", 5544},
                             Case{"", 5544}, Case{"1", 1}, Case{"65535", 65535}, Case{" 6000 ", 6000}}) {
        // Each case gets a fresh fixture, so no value from an earlier case is left in the file.
        SettingsFixture fixture;
        fixture.WriteFile(QByteArray("[Online]\nScorePort=") + test.port + "\n");
        EXPECT_EQ(OnlineSettings(*fixture.store).ScorePort(), test.expected) << test.port;
    }

    SettingsFixture fixture;
    // Each value here fails its own check: a host with a blank and a semicolon, page addresses
    // with file or script schemes, and a mail address carrying a query part.
    fixture.WriteFile("[Online]\nScoreServer=evil host;rm\nHomePageAddress=file:///etc/passwd\n"
                      "PlimSetSite=javascript:alert(1)\nDesignerMailAddress=me@x.org?cc=all@x.org\n"
                      "ArtistMailAddress=art@studio.example\n");
    OnlineSettings online(*fixture.store);
    EXPECT_EQ(online.ScoreServer(), QStringLiteral("localhost"));
    EXPECT_EQ(online.HomePageAddress(), QStringLiteral("http://localhost:5580"));
    EXPECT_EQ(online.PlimSetSite(), QStringLiteral("http://localhost:5580/plimsets/"));
    EXPECT_EQ(online.DesignerMailAddress(), QString());
    // A plain mail address is kept, so the check judges each value rather than rejecting the key.
    EXPECT_EQ(online.ArtistMailAddress(), QStringLiteral("art@studio.example"));
}

// Earlier versions wrote addresses at a domain this project does not own
// into every settings file. Those give way to today's defaults, in the game
// and in the file; an address the player chose stays.
TEST(OnlineSettings, theDefaultsEarlierVersionsWroteGiveWayAndAChosenAddressStays) {
    SettingsFixture fixture;
    fixture.WriteFile("[Online]\nPlimSetSite=https://plimsets.quandrelo.org/\nDesignerMailAddress=designer@quandrelo.org\n"
                      "ArtistMailAddress=vendrass@studio.example\n");
    OnlineSettings online(*fixture.store);
    // The earlier defaults are replaced in memory as soon as they are read, before any save.
    EXPECT_EQ(online.PlimSetSite(), QStringLiteral("http://localhost:5580/plimsets/"));
    EXPECT_EQ(online.DesignerMailAddress(), QString());
    EXPECT_EQ(online.ArtistMailAddress(), QStringLiteral("vendrass@studio.example"));

    // After one save the file holds today's defaults where the earlier ones stood, next to the
    // artist address the player kept.
    fixture.Load();
    fixture.Save();
    const QByteArray text = fixture.FileBytes();
    EXPECT_FALSE(text.contains("quandrelo.org")) << text.constData();
    EXPECT_TRUE(text.contains("PlimSetSite=http://localhost:5580/plimsets/\nDesignerMailAddress=\n"
                              "ArtistMailAddress=vendrass@studio.example\n"))
        << text.constData();
}

}  // namespace
}  // namespace quandrelo::testing
