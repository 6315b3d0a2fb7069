// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser shows of a set folder: the author line and the status line
// counting what is present.

#include <gtest/gtest.h>

#include "sets/DiskSetFiles.h"
#include "sets/PlimSetPreview.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

class PlimSetPreviewTest : public testing::SetFolderFixture {
protected:
    // Writes the first `count` of the nine event names as .wav files holding only "RIFF". `count`
    // must not exceed nine.
    void WriteSounds(const QString& folder, int count) {
        const char* events[] = {"clear", "block", "bomb", "buzz", "highscore", "lose", "newgame", "streak", "win"};
        for (int i = 0; i < count; ++i) Write(folder + QLatin1String(events[i]) + ".wav", "RIFF");
    }
    void WritePictures(const QString& folder) {
        WritePicture(folder + "blocks.bmp", testing::Filled(300, 30, qRgb(1, 2, 3)), "BMP");
        WritePicture(folder + "background.jpg", testing::Filled(720, 480, qRgb(0, 160, 0)), "JPEG");
    }
    PlimSetPreview Preview(const QString& folder) { return PreviewPlimSet(files, At(folder)); }

    DiskSetFiles files;
};

// The status names each picture present and counts the sounds; both pictures and all nine sounds
// give the full line. A blocks.bmp that is not a picture still counts as present, and a folder
// named win.wav is not a sound.
TEST_F(PlimSetPreviewTest, TheStatusLineCountsWhatIsPresent) {
    WritePictures("plimsets/all/");
    WriteSounds("plimsets/all/", 9);
    WritePictures("plimsets/eight/");
    WriteSounds("plimsets/eight/", 8);
    WriteSounds("plimsets/sounds/", 9);
    Write("plimsets/strip/blocks.bmp", "present but not a picture");
    MakeFolder("plimsets/empty");
    MakeFolder("plimsets/folders/win.wav");

    const struct {
        const char* folder;
        const char* status;
    } cases[] = {
        {"all", "All Plim Set Files Present!"},
        {"eight", "Background + Blocks Present + 8 sound files!"},
        {"sounds", "9 sound files!"},
        {"strip", "Blocks Present + 0 sound files!"},
        {"empty", "0 sound files!"},
        {"folders", "0 sound files!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Preview(QStringLiteral("plimsets/%1/").arg(QLatin1String(c.folder))).Status().toStdString(), c.status)
            << c.folder;
}

// Presence and readability are kept apart: unreadable pictures give null images while StripPresent
// and BackgroundPresent stay true.
TEST_F(PlimSetPreviewTest, PicturesThatCannotBeReadShowAsMissing) {
    WritePictures("plimsets/good/");
    Write("plimsets/bad/blocks.bmp", "text");
    Write("plimsets/bad/background.jpg", "text");

    const PlimSetPreview good = Preview("plimsets/good/");
    EXPECT_EQ(good.Strip.size(), QSize(300, 30));
    EXPECT_EQ(good.Background.size(), QSize(720, 480));
    const PlimSetPreview bad = Preview("plimsets/bad/");
    EXPECT_TRUE(bad.Strip.isNull());
    EXPECT_TRUE(bad.Background.isNull());
    EXPECT_TRUE(bad.StripPresent && bad.BackgroundPresent);
}

// Lines split on CR LF or a bare CR. An empty author file and a missing one both give "Anonymous".
TEST_F(PlimSetPreviewTest, TheAuthorIsTheFirstFortyCharactersOfTheFirstLine) {
    Write("plimsets/long/author.txt", QByteArray(50, 'x') + "\r\nLong\r\n 255 \r\n");
    Write("plimsets/short/author.txt", "Ann\rShort");
    Write("plimsets/empty/author.txt", "");
    MakeFolder("plimsets/none");

    EXPECT_EQ(Preview("plimsets/long/").Author, QString(40, u'x'));
    EXPECT_EQ(Preview("plimsets/short/").Author, "Ann");
    EXPECT_EQ(Preview("plimsets/empty/").Author, "Anonymous");
    EXPECT_EQ(Preview("plimsets/none/").Author, "Anonymous");
}

}  // namespace
}  // namespace quandrelo
