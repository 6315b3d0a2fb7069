// SPDX-License-Identifier: GPL-3.0-or-later
// PlaySoundEvent: the three sound modes, the set -> default fallback looked up
// afresh each time, which events wait, and when the settings are saved.

#include <gtest/gtest.h>

#include <vector>

#include "game/GameState.h"
#include "sets/DiskSetFiles.h"
#include "sets/SoundEventPlayer.h"
#include "sets/SoundPlayer.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

// One call to the player; the defaulted == compares both the path and whether the call waited, so
// a whole sequence of calls can be checked with a single EXPECT_EQ on vectors.
struct Played {
    QString path;
    bool synchronous;
    bool operator==(const Played&) const = default;
};

// Keeps every Play call in order and produces no sound, so each test can check which file was
// handed over and in which mode.
class RecordingPlayer final : public SoundPlayer {
public:
    void Play(const QString& wavPath, bool synchronous) override { played.push_back({wavPath, synchronous}); }
    std::vector<Played> played;
};

// Counts SaveSettings calls; a test that wants the count for one event sets saves back to 0 first.
class CountingSaver final : public SettingsSaver {
public:
    void SaveSettings() override { ++saves; }
    int saves = 0;
};

class SoundEventPlayerTest : public testing::SetFolderFixture {
protected:
    // Gives the default set a file for each of the nine events, so every event has a fallback,
    // while the chosen set "stars" has no folder until a test writes one; the files hold only
    // "RIFF", since nothing here decodes them.
    SoundEventPlayerTest() {
        for (const char* event : {"newgame", "block", "clear", "streak", "bomb", "buzz", "highscore", "win", "lose"})
            Write(QStringLiteral("plimsets/default/%1.wav").arg(QLatin1String(event)), "RIFF");
        options.PlimSetName = "stars";
    }

    QString DefaultSound(const char* event) const {
        return At(QStringLiteral("plimsets/default/%1.wav").arg(QLatin1String(event)));
    }

    Options options;
    DiskSetFiles files;
    RecordingPlayer player;
    CountingSaver saver;
    // Declared last, so it is built after the four members it takes by reference, because members
    // are initialised in declaration order.
    SoundEventPlayer sounds{DataPath(), options, files, player, saver};
};

// Mode 1 sounds every event, mode 2 only some (streak and win but not block or clear), and mode 3
// none; in each case a save happens exactly when a sound plays.
TEST_F(SoundEventPlayerTest, EachModeSoundsAndSavesOnlyForItsEvents) {
    const struct {
        uint8_t mode;
        const char* event;
        bool sounds;
    } cases[] = {
        {1, "block", true},   {1, "clear", true},  {1, "streak", true}, {1, "newgame", true},
        {2, "block", false},  {2, "clear", false}, {2, "streak", true}, {2, "win", true},
        {3, "block", false},  {3, "clear", false}, {3, "streak", false}, {3, "lose", false},
    };
    for (const auto& c : cases) {
        options.SoundMode = c.mode;
        player.played.clear();
        saver.saves = 0;
        sounds.PlaySoundEvent(c.event);
        // For example, {1, "block", true} expects one call with the default block.wav and
        // synchronous set to true, while {2, "block", false} expects no call and no save.
        const std::vector<Played> expected =
            c.sounds ? std::vector<Played>{{DefaultSound(c.event), std::string_view(c.event) == "block"}}
                     : std::vector<Played>{};
        EXPECT_EQ(player.played, expected) << int(c.mode) << " " << c.event;
        EXPECT_EQ(saver.saves, c.sounds ? 1 : 0) << int(c.mode) << " " << c.event;
    }
}

TEST_F(SoundEventPlayerTest, OnlyBlockWaitsForItsSound) {
    options.SoundMode = 1;
    for (const char* event : {"newgame", "block", "clear", "streak", "bomb", "buzz", "highscore", "win", "lose"})
        sounds.PlaySoundEvent(event);
    // Mode 1 plays all nine events, so nine calls; only the one for block.wav waits.
    ASSERT_EQ(player.played.size(), 9u);
    for (const Played& played : player.played) EXPECT_EQ(played.synchronous, played.path == DefaultSound("block"));
}

// The folder is "Stars" and the file "Buzz.WAV" while the option says "stars", so the set's file
// is found whatever its letter case; bomb has no file in the set and falls back to the default
// one.
TEST_F(SoundEventPlayerTest, TheSetsOwnSoundPlaysAndTheDefaultOneFillsTheGaps) {
    Write("plimsets/Stars/Buzz.WAV", "RIFF");

    sounds.PlaySoundEvent("buzz");
    sounds.PlaySoundEvent("bomb");

    EXPECT_EQ(player.played, (std::vector<Played>{{At("plimsets/Stars/Buzz.WAV"), false}, {DefaultSound("bomb"), false}}));
}

// The set folder exists (it holds author.txt), but win.wav is in turn a folder, a FIFO and a link
// to a file that is not there; each attempt removes the previous entry before making the next, and
// each time the default win.wav plays.
TEST_F(SoundEventPlayerTest, AWinThatIsNotAPresentFileLeavesItToTheDefaultSet) {
    Write("plimsets/stars/author.txt", "Ann");
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt == 0) MakeFolder("plimsets/stars/win.wav");
        if (attempt == 1) { QDir(At("plimsets/stars/win.wav")).removeRecursively(); MakeFifo("plimsets/stars/win.wav"); }
        if (attempt == 2) { QFile::remove(At("plimsets/stars/win.wav")); MakeLink("plimsets/stars/win.wav", At("gone.wav")); }
        player.played.clear();
        sounds.PlaySoundEvent("win");
        EXPECT_EQ(player.played, (std::vector<Played>{{DefaultSound("win"), false}})) << "attempt " << attempt;
    }
}

// With no file in the set or the default, nothing plays, yet the settings are still saved once.
TEST_F(SoundEventPlayerTest, AMissingSoundPlaysNothingButStillSaves) {
    QFile::remove(DefaultSound("lose"));
    sounds.PlaySoundEvent("lose");
    EXPECT_TRUE(player.played.empty());
    EXPECT_EQ(saver.saves, 1);
}

// The first call finds only the default, the second finds the set's new file, and the third finds
// neither; that makes two plays but three saves.
TEST_F(SoundEventPlayerTest, SoundFilesAreLookedUpAfreshAtEveryEvent) {
    sounds.PlaySoundEvent("newgame");
    Write("plimsets/stars/newgame.wav", "RIFF");
    sounds.PlaySoundEvent("newgame");
    QFile::remove(At("plimsets/stars/newgame.wav"));
    QFile::remove(DefaultSound("newgame"));
    sounds.PlaySoundEvent("newgame");

    EXPECT_EQ(player.played, (std::vector<Played>{{DefaultSound("newgame"), false},
                                                  {At("plimsets/stars/newgame.wav"), false}}));
    EXPECT_EQ(saver.saves, 3);
}

// ".." would lead from plimsets/ to the data folder itself, where a win.wav has been written; that
// file must not be played.
TEST_F(SoundEventPlayerTest, ASetNameLeadingOutsideTheSetsUsesTheDefaultSounds) {
    Write("win.wav", "beside plimsets");
    options.PlimSetName = "..";
    sounds.PlaySoundEvent("win");
    EXPECT_EQ(player.played, (std::vector<Played>{{DefaultSound("win"), false}}));
}

}  // namespace
}  // namespace quandrelo
