// SPDX-License-Identifier: GPL-3.0-or-later
// The set folders on a real disk: what counts as present, how names match
// without regard to case, what the browser lists, how text files are read.

#include <gtest/gtest.h>

#include "sets/DiskSetFiles.h"
#include "sets/SetFolders.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

// Each test builds real folders, files, FIFOs and links through the fixture's helpers, then asks
// the one DiskSetFiles object about them.
class DiskSetFilesTest : public testing::SetFolderFixture {
protected:
    DiskSetFiles files;
};

// A name counts as present only when it reaches a regular file, either directly or through a
// symbolic link. Folders, FIFOs, hidden names beginning with a dot and missing names all give an
// empty path.
TEST_F(DiskSetFilesTest, OnlyRegularFilesOrLinksToThemCountAsPresent) {
    const QString set = QStringLiteral("plimsets/s/");
    Write(set + "plain.wav", "x");
    MakeFolder(set + "folder.wav");
    Write(set + ".hidden.wav", "x");
    MakeFifo(set + "fifo.wav");
    // The links cover each kind of target. A link to a regular file counts. Links to nothing, to
    // /dev/null, to a folder or to a FIFO do not, so the check looks at what a link reaches, not
    // at the link itself.
    MakeLink(set + "linked.wav", At(set + "plain.wav"));
    MakeLink(set + "dangling.wav", At(set + "nowhere.wav"));
    MakeLink(set + "device.wav", QStringLiteral("/dev/null"));
    MakeLink(set + "tofolder.wav", At(set + "folder.wav"));
    MakeLink(set + "tofifo.wav", At(set + "fifo.wav"));

    const struct {
        const char* name;
        bool present;
    } cases[] = {{"plain.wav", true},     {"linked.wav", true},  {"folder.wav", false},
                 {".hidden.wav", false},  {"fifo.wav", false},   {"dangling.wav", false},
                 {"device.wav", false},   {"tofolder.wav", false}, {"tofifo.wav", false},
                 {"missing.wav", false}};
    // Presence is read as a non-empty returned path, and the case name is streamed so that a
    // failure says which entry broke.
    for (const auto& c : cases)
        EXPECT_EQ(!files.FindPresentFile(At(set), QString::fromLatin1(c.name)).isEmpty(), c.present) << c.name;
}

// Lookup ignores case but takes an entry spelled exactly as asked when one exists. Otherwise it
// takes the first match in sorted order that is a present file.
TEST_F(DiskSetFilesTest, NamesMatchWithoutCaseTryingTheExactSpellingFirst) {
    Write("plimsets/s/WIN.wav", "upper");
    Write("plimsets/s/win.WAV", "mixed");
    Write("plimsets/s/Block.wav", "only");
    MakeFolder("plimsets/s/Buzz.wav");
    Write("plimsets/s/buzz.wav", "behind a folder");

    const QString set = At("plimsets/s");  // no trailing "/" needed
    EXPECT_EQ(files.FindPresentFile(set, "win.WAV"), At("plimsets/s/win.WAV"));
    // No entry is spelled "win.wav", so both "WIN.wav" and "win.WAV" match without case. The exact
    // spelling "win.WAV" only wins when it is asked for in that spelling.
    EXPECT_EQ(files.FindPresentFile(set, "win.wav"), At("plimsets/s/WIN.wav"));  // sorted: "WIN" < "win"
    EXPECT_EQ(files.FindPresentFile(set, "block.wav"), At("plimsets/s/Block.wav"));
    // Neither entry is spelled "BUZZ.WAV". "Buzz.wav" sorts first but is a folder, so lookup
    // passes it and returns "buzz.wav".
    EXPECT_EQ(files.FindPresentFile(set, "BUZZ.WAV"), At("plimsets/s/buzz.wav"));
    // A set folder that does not exist yields an empty path, not an error.
    EXPECT_EQ(files.FindPresentFile(At("plimsets/none"), "win.wav"), QString());
}

// A set folder is found only when it holds a present file at its own level; a subfolder, a hidden
// file or a FIFO is not enough, and a plain file is never a set. The result keeps the spelling on
// disk and ends in "/", and a link to a set is returned under the link's own name.
TEST_F(DiskSetFilesTest, ASetFolderCountsOnlyWhenItHoldsAPresentFileDirectly) {
    Write("plimsets/Stars/author.txt", "x");
    MakeFolder("plimsets/Stars/sub");
    Write("plimsets/onlysub/sub/blocks.bmp", "x");
    Write("plimsets/onlyhidden/.blocks.bmp", "x");
    MakeFolder("plimsets/empty");
    MakeFifo("plimsets/onlyfifo/win.wav");
    Write("plimsets/afile", "x");
    MakeLink("plimsets/linked", At("plimsets/Stars"));

    const struct {
        const char* name;
        const char* folder;  // empty: not present
    } cases[] = {{"Stars", "Stars/"},  {"stars", "Stars/"},   {"STARS", "Stars/"}, {"linked", "linked/"},
                 {"onlysub", ""},      {"onlyhidden", ""},    {"empty", ""},       {"onlyfifo", ""},
                 {"afile", ""},        {"missing", ""}};
    for (const auto& c : cases) {
        // An empty `folder` in the table means an empty QString is expected; otherwise the
        // expected path is SetsRoot() plus the spelling on disk.
        const QString expected = *c.folder ? SetsRoot() + QString::fromLatin1(c.folder) : QString();
        EXPECT_EQ(files.FindSetFolder(SetsRoot(), QString::fromLatin1(c.name)), expected) << c.name;
    }
}

// "Stars" holds only a subfolder, so it is not present. Matching without case goes on to "stars",
// which holds blocks.bmp, and returns that spelling even though "Stars" was asked for.
TEST_F(DiskSetFilesTest, OfFoldersDifferingOnlyInCaseThePresentOneIsFound) {
    MakeFolder("plimsets/Stars/sub");
    Write("plimsets/stars/blocks.bmp", "x");
    EXPECT_EQ(files.FindSetFolder(SetsRoot(), "Stars"), SetsRoot() + "stars/");
}

// The files beside and below plimsets give ".", "..", "a/b" and "a\b" a real blocks.bmp to reach,
// so an empty result shows the name was refused, not merely unmatched. The empty name maps to the
// sets root only through FindPlimSetFolder, and only once the root holds a file of its own.
TEST_F(DiskSetFilesTest, TheEmptyNameIsTheSetsRootItselfAndPathsNeverLeaveIt) {
    Write("blocks.bmp", "beside plimsets");
    Write("plimsets/a/b/blocks.bmp", "two levels down");
    Write("plimsets/a\\b/blocks.bmp", "a backslash in a folder name");
    EXPECT_EQ(files.FindSetFolder(SetsRoot(), QString()), QString());

    for (const char* name : {"..", ".", "a/b", "a\\b", "../plimsets", "/"})
        EXPECT_EQ(FindPlimSetFolder(files, DataPath(), QString::fromLatin1(name)), QString()) << name;

    Write("plimsets/background.jpg", "x");
    EXPECT_EQ(FindPlimSetFolder(files, DataPath(), QString()), SetsRoot());
}

// The browser lists visible folders and links that reach folders, sorted without case. The loose
// file, the hidden folder and the dangling link are left out.
TEST_F(DiskSetFilesTest, TheBrowserListsVisibleFoldersSortedWithoutCase) {
    MakeFolder("plimsets/Stars");
    MakeFolder("plimsets/balls");
    MakeFolder("plimsets/My Set");
    MakeFolder("plimsets/.hidden");
    Write("plimsets/readme.txt", "x");
    MakeLink("plimsets/Kept elsewhere", At("plimsets/balls"));
    MakeLink("plimsets/gone", At("plimsets/nowhere"));
    // Names that are not UTF-8 are counted, not listed: no set name reaches them.
    MakeRawEntry("caf\xE9", S_IFDIR);
    MakeRawEntry("\xFF\xFE", S_IFDIR);
    MakeRawEntry(".hidden \xE9", S_IFDIR);
    MakeRawEntry("file \xE9", S_IFREG);

    // The result is std::nullopt when the folder cannot be listed, as with "nowhere", and an empty
    // list when the folder exists but holds nothing.
    const std::optional<SetFolderList> listed = files.ListSetFolders(SetsRoot());
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->names, (QStringList{"balls", "Kept elsewhere", "My Set", "Stars"}));
    // Of the four raw entries, only the two visible folders are counted. The hidden one and the
    // regular file would not have been listed even with readable names.
    EXPECT_EQ(listed->namesNotText, 2);

    EXPECT_FALSE(files.ListSetFolders(At("nowhere")));
    MakeFolder("empty");
    ASSERT_TRUE(files.ListSetFolders(At("empty")));
    EXPECT_EQ(files.ListSetFolders(At("empty"))->names, QStringList());
}

// Lines split on CR LF and keep their inner and outer spaces; the final line break adds no empty
// line.
TEST_F(DiskSetFilesTest, ReadsTextLinesUpToTheCapAndNeverOpensAFifo) {
    Write("plimsets/s/author.txt", "Ann\r\nStars\r\n 255 \r\n");
    EXPECT_EQ(files.ReadTextLines(At("plimsets/s/author.txt")), (QStringList{"Ann", "Stars", " 255 "}));

    // The file holds exactly kMaxTextFileBytes of 'a', then a CR and more text. One line comes
    // back, so reading stops at the cap and nothing past it is split off as a second line.
    QByteArray big(SetFiles::kMaxTextFileBytes, 'a');
    big += "\rthis line lies past the cap";
    Write("big.txt", big);
    const std::optional<QStringList> lines = files.ReadTextLines(At("big.txt"));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 1);

    MakeFifo("fifo.txt");  // opening it for reading would block with no writer
    EXPECT_EQ(files.ReadTextLines(At("fifo.txt")), std::nullopt);
    EXPECT_EQ(files.ReadTextLines(At("missing.txt")), std::nullopt);
}

}  // namespace
}  // namespace quandrelo
