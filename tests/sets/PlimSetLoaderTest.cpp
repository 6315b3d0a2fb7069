// SPDX-License-Identifier: GPL-3.0-or-later
// LoadPlimSet over real set folders: which set becomes current, which entry is
// checked, and what stands in for what a set lacks.

#include <gtest/gtest.h>

#include <QBuffer>

#include <vector>

#include "game/GameState.h"
#include "look/DefaultPictures.h"
#include "sets/DiskSetFiles.h"
#include "sets/PlimSetLoader.h"
#include "sets/PlimSetMenu.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

using testing::Filled;

// Records each menu entry the loader checks; Load clears the list first, so it holds one load's
// marks.
class RecordingMarks final : public PlimSetMenuMarks {
public:
    void CheckPlimSetEntry(PlimSetEntry entry) override { checked.push_back(entry); }
    std::vector<PlimSetEntry> checked;
};

// Solid colours, so that a pixel shows whether a picture came from the set folder or is the
// built-in one.
const QRgb kStripColour = qRgb(0, 0, 200);
const QRgb kBackgroundColour = qRgb(0, 160, 0);

class PlimSetLoaderTest : public testing::SetFolderFixture {
protected:
    // The loader may rewrite options.PlimSetName, and tests read it back after the call.
    LoadedPlimSet Load(const std::string& setName) {
        options.PlimSetName = setName;
        marks.checked.clear();
        return loader.LoadPlimSet();
    }

    void WriteStrip(const QString& folder) { WritePicture(folder + "blocks.bmp", Filled(300, 30, kStripColour), "BMP"); }
    void WriteBackground(const QString& folder) {
        WritePicture(folder + "background.jpg", Filled(720, 480, kBackgroundColour), "JPEG");
    }

    // Whole-image comparison proves that a missing picture was replaced by exactly the built-in
    // one.
    static bool IsBuiltInStrip(const LoadedPlimSet& set) { return set.Strip == DefaultBlockStrip(); }
    static bool IsBuiltInBackground(const LoadedPlimSet& set) { return set.Background == DefaultBackground(); }

    Options options;
    RecordingMarks marks;
    DiskSetFiles files;
    // Declared after options, marks and files because the loader is built from them, and members
    // are initialised in declaration order.
    PlimSetLoader loader{DataPath(), options, marks, files};
};

// The name keeps its capitals although the folder is "stars". The third author line " 255 " still
// gives 255, with its spaces ignored.
TEST_F(PlimSetLoaderTest, ASetNamedInCapitalsLoadsItsFolderWhateverItsCase) {
    WriteStrip("plimsets/stars/");
    WriteBackground("plimsets/stars/");
    Write("plimsets/stars/author.txt", "Ann\r\nStars\r\n 255 \r\n");

    const LoadedPlimSet set = Load("Stars");

    EXPECT_EQ(options.PlimSetName, "Stars");
    EXPECT_EQ(marks.checked, std::vector<PlimSetEntry>{PlimSetEntry::Stars});
    EXPECT_EQ(set.Strip.size(), QSize(300, 30));
    EXPECT_EQ(set.Strip.pixel(100, 10), kStripColour);
    EXPECT_EQ(set.Background.size(), QSize(720, 480));
    EXPECT_FALSE(IsBuiltInBackground(set));
    EXPECT_EQ(set.TextColor, 255);
}

// Each name fails as a set: one folder has files only in a subfolder, one is missing, and the
// others contain dots or slashes. Each load resets the name to "default", checks Default and uses
// the built-in pictures with the colour 16777215.
TEST_F(PlimSetLoaderTest, ASetThatIsNotPresentBecomesTheDefaultSet) {
    WriteStrip("plimsets/onlysub/sub/");
    Write("blocks.bmp", "beside plimsets: never a set's");
    Write("plimsets/a/b/author.txt", "Ann\r\nB\r\n255\r\n");
    for (const char* name : {"onlysub", "missing", "..", ".", "a/b", "../plimsets/a"}) {
        const LoadedPlimSet set = Load(name);
        EXPECT_EQ(options.PlimSetName, "default") << name;
        EXPECT_EQ(marks.checked, std::vector<PlimSetEntry>{PlimSetEntry::Default}) << name;
        EXPECT_TRUE(IsBuiltInStrip(set) && IsBuiltInBackground(set)) << name;
        EXPECT_EQ(set.TextColor, 16777215) << name;
    }
}

TEST_F(PlimSetLoaderTest, ACustomSetWithOnlyAnAuthorFileGetsTheBuiltInPicturesAndItsColour) {
    Write("plimsets/My Set/author.txt", "Ann\rMine\r65280");

    const LoadedPlimSet set = Load("my set");

    EXPECT_EQ(options.PlimSetName, "my set");
    EXPECT_EQ(marks.checked, std::vector<PlimSetEntry>{PlimSetEntry::Custom});
    EXPECT_TRUE(IsBuiltInStrip(set));
    EXPECT_TRUE(IsBuiltInBackground(set));
    EXPECT_EQ(set.TextColor, 65280);
}

TEST_F(PlimSetLoaderTest, TheDefaultFolderReplacesOnlyTheFilesItHas) {
    // A default folder holding only blocks.bmp replaces the strip alone; the background and the
    // colour stay built in.
    WriteStrip("plimsets/Default/");

    const LoadedPlimSet set = Load("default");

    EXPECT_EQ(set.Strip.pixel(0, 0), kStripColour);
    EXPECT_TRUE(IsBuiltInBackground(set));
    EXPECT_EQ(set.TextColor, 16777215);
    // A set that is not present falls back to the same default folder.
    EXPECT_EQ(Load("missing").Strip.pixel(0, 0), kStripColour);
}

// The first load finds no files in the sets root and falls back to "default". After blocks.bmp is
// written there, the empty name stays and loads as a Custom set.
TEST_F(PlimSetLoaderTest, TheEmptyNameIsTheSetsFolderItselfWhenItHoldsFiles) {
    EXPECT_EQ(Load("").Strip, DefaultBlockStrip());
    EXPECT_EQ(options.PlimSetName, "default");

    WriteStrip("plimsets/");
    const LoadedPlimSet set = Load("");
    EXPECT_EQ(options.PlimSetName, "");
    EXPECT_EQ(marks.checked, std::vector<PlimSetEntry>{PlimSetEntry::Custom});
    EXPECT_EQ(set.Strip.pixel(0, 0), kStripColour);
    EXPECT_TRUE(IsBuiltInBackground(set));
}

TEST_F(PlimSetLoaderTest, DamagedOrHostilePicturesLeaveTheBuiltInOnesInTheirPlace) {
    const struct {
        const char* what;
        QByteArray blocks;
        QByteArray background;
    } cases[] = {
        {"text files", "not a bitmap", "not a JPEG"},
        {"empty files", "", ""},
        {"a strip too small to cut", [] {
             QByteArray bytes;
             QBuffer buffer(&bytes);
             buffer.open(QIODevice::WriteOnly);
             Filled(200, 30, kStripColour).save(&buffer, "BMP");
             return bytes;
         }(), "\xff\xd8\xff"},
    };
    for (const auto& c : cases) {
        Write("plimsets/broken/blocks.bmp", c.blocks);
        Write("plimsets/broken/background.jpg", c.background);
        const LoadedPlimSet set = Load("broken");
        // A set whose pictures cannot be used stays current under its own name; only its pictures
        // are replaced.
        EXPECT_EQ(options.PlimSetName, "broken") << c.what;
        EXPECT_TRUE(IsBuiltInStrip(set)) << c.what;
        EXPECT_TRUE(IsBuiltInBackground(set)) << c.what;
    }
}

// Pictures of other sizes are kept at their own size, neither refused nor scaled.
TEST_F(PlimSetLoaderTest, APictureOfAnotherSizeIsUsedFromItsTopLeft) {
    WritePicture("plimsets/odd/blocks.bmp", Filled(420, 45, kStripColour), "BMP");
    WritePicture("plimsets/odd/background.jpg", Filled(64, 48, kBackgroundColour), "JPEG");

    const LoadedPlimSet set = Load("odd");

    EXPECT_EQ(set.Strip.size(), QSize(420, 45));
    EXPECT_EQ(set.Background.size(), QSize(64, 48));
}

}  // namespace
}  // namespace quandrelo
