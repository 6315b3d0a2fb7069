// SPDX-License-Identifier: GPL-3.0-or-later
// frmLoadPlim driven through its real widgets: the list, the preselection,
// the preview, OK, Enter, Cancel, Get More and a missing sets folder.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "game/GameState.h"
#include "look/DefaultPictures.h"
#include "platform/TransBlt.h"
#include "sets/DiskSetFiles.h"
#include "sets/PlimSetBrowser.h"
#include "support/RecordingPorts.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

// Every test starts from three visible set folders, a hidden folder and a loose file. Only "Stars"
// has an author file, whose first line is "Ann".
class PlimSetBrowserTest : public testing::SetFolderFixture {
protected:
    PlimSetBrowserTest() {
        MakeFolder("plimsets/Stars");
        MakeFolder("plimsets/balls");
        MakeFolder("plimsets/My Set");
        MakeFolder("plimsets/.hidden");
        Write("plimsets/readme.txt", "x");
        Write("plimsets/Stars/author.txt", "Ann\r\nStars\r\n255\r\n");
    }

    // Each SetChosen and DownloadSiteRequested signal is recorded as a line in `done`, so tests
    // compare what the dialog asked for as plain strings. Tests set options.PlimSetName before
    // calling this, because the preselection is checked right after construction.
    std::unique_ptr<PlimSetBrowser> Browser() {
        auto browser = std::make_unique<PlimSetBrowser>(DataPath(), options, files, messages);
        QObject::connect(browser.get(), &PlimSetBrowser::SetChosen,
                         [this](const QString& name) { done.push_back("choose " + name.toStdString()); });
        QObject::connect(browser.get(), &PlimSetBrowser::DownloadSiteRequested, [this] { done.push_back("open site"); });
        return browser;
    }

    // Widgets are found by object name, so these tests depend on "lstCustomSets", "lblAuthor",
    // "cmdOK" and the other names staying as they are.
    static QStringList Entries(const PlimSetBrowser& browser) {
        QStringList entries;
        const auto* list = browser.findChild<QListWidget*>("lstCustomSets");
        for (int row = 0; row < list->count(); ++row) entries.append(list->item(row)->text());
        return entries;
    }
    static QString Text(const PlimSetBrowser& browser, const char* label) {
        return browser.findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // QTest clicks the real button, so its clicked signal runs just as it would for a player.
    static void Click(const PlimSetBrowser& browser, const char* button) {
        QTest::mouseClick(browser.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    Options options;
    DiskSetFiles files;
    // Records each message text shown and answers each question with its messageAnswer.
    testing::RecordingPorts messages;
    std::vector<std::string> done;
};

// "stars" matches the folder "Stars" without case. That row is selected and previewed, and the
// status counts no sounds because Stars holds only author.txt.
TEST_F(PlimSetBrowserTest, ListsTheSetFoldersAndPreselectsTheCurrentSet) {
    options.PlimSetName = "stars";
    const auto browser = Browser();

    EXPECT_EQ(Entries(*browser), (QStringList{"balls", "My Set", "Stars"}));
    const auto* list = browser->findChild<QListWidget*>("lstCustomSets");
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front()->text(), "Stars");
    EXPECT_EQ(Text(*browser, "lblAuthor"), "Ann");
    EXPECT_EQ(Text(*browser, "lblStatus"), "0 sound files!");
}

// "default" names no listed folder, so the list has no selection. The labels show "Anonymous" and
// the status line asserted below.
TEST_F(PlimSetBrowserTest, WithoutTheCurrentSetListedNothingIsSelectedOrPreviewed) {
    options.PlimSetName = "default";
    const auto browser = Browser();

    EXPECT_TRUE(browser->findChild<QListWidget*>("lstCustomSets")->selectedItems().isEmpty());
    EXPECT_EQ(Text(*browser, "lblAuthor"), "Anonymous");
    EXPECT_EQ(Text(*browser, "lblStatus"), "All Plim Set Files Present!");
}

// What the player sees, not only what the label holds: the first 40
// characters of the author's line fit their label whole, and "Author:" stays
// a blank's width clear of them.
TEST_F(PlimSetBrowserTest, FortyCharactersOfTheAuthorLineFitTheirLabelBesideAuthor) {
    // The author line written is 50 characters long; only its first 40 must reach the label.
    const QString forty = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN");
    Write("plimsets/balls/author.txt", (forty + "OPQRSTUVWX").toUtf8() + "\r\n");
    options.PlimSetName = "balls";
    const auto browser = Browser();

    const auto* author = browser->findChild<QLabel*>("lblAuthor");
    ASSERT_EQ(author->text(), forty);
    // Every width is measured with the label's own font, so the check holds for whatever font the
    // platform picks.
    const QFontMetrics name(author->font());
    EXPECT_LE(name.horizontalAdvance(forty), author->contentsRect().width());
    EXPECT_LE(name.height(), author->contentsRect().height());
    const auto* caption = browser->findChild<QLabel*>("Label2_1");
    // The caption's text ends where its x plus its text width lands; at least one space's width
    // must separate that point from the author label.
    const int captionEnd = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
    EXPECT_LE(captionEnd + name.horizontalAdvance(u' '), author->x());
}

TEST_F(PlimSetBrowserTest, OkChoosesTheSelectedSetInLowercase) {
    const auto browser = Browser();
    // Row 1 of the sorted list is "My Set". OK sends its name in lowercase and accepts the dialog.
    browser->findChild<QListWidget*>("lstCustomSets")->setCurrentRow(1);

    Click(*browser, "cmdOK");

    EXPECT_EQ(done, (std::vector<std::string>{"choose my set"}));
    EXPECT_EQ(browser->result(), QDialog::Accepted);
}

// The preview and OK must agree on the set: a selection, once made, cannot be
// cleared, and OK with none (the current set is not listed) chooses nothing.
TEST_F(PlimSetBrowserTest, TheSelectionOnceMadeStaysAndOkWithoutOneChoosesNothing) {
    // A Ctrl-click on the selected row and Ctrl+Space are both ways a QListWidget can toggle a
    // selection off. Each must leave "Stars" selected, so the preview and OK keep naming the same
    // set.
    options.PlimSetName = "stars";
    const auto browser = Browser();
    auto* list = browser->findChild<QListWidget*>("lstCustomSets");
    // Row 2 is "Stars", and the click lands at the centre of its rectangle in viewport
    // coordinates.
    const QPoint stars = list->visualItemRect(list->item(2)).center();
    for (const auto& deselect : std::vector<std::function<void()>>{
             [&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, stars); },
             [&] { QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier); }}) {
        deselect();
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().front()->text(), "Stars");
    }
    EXPECT_EQ(Text(*browser, "lblAuthor"), "Ann");
    Click(*browser, "cmdOK");
    EXPECT_EQ(done, (std::vector<std::string>{"choose stars"}));

    done.clear();
    options.PlimSetName = "default";
    const auto unlisted = Browser();
    // The dialog is shown so that isVisible can prove OK still closes it even when nothing is
    // chosen.
    unlisted->show();
    Click(*unlisted, "cmdOK");
    EXPECT_TRUE(done.empty());
    EXPECT_FALSE(unlisted->isVisible());
}

// Return in the list acts as OK and chooses "balls". Cancel after moving the selection leaves the
// name as spelled, sends no choice and rejects the dialog.
TEST_F(PlimSetBrowserTest, EnterInTheListIsOkAndCancelChangesNothing) {
    options.PlimSetName = "balls";
    const auto entered = Browser();
    QTest::keyClick(entered->findChild<QListWidget*>("lstCustomSets"), Qt::Key_Return);
    EXPECT_EQ(done, (std::vector<std::string>{"choose balls"}));

    done.clear();
    options.PlimSetName = "Stars";
    const auto cancelled = Browser();
    cancelled->findChild<QListWidget*>("lstCustomSets")->setCurrentRow(0);
    Click(*cancelled, "cmdCancel");
    EXPECT_EQ(options.PlimSetName, "Stars");
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(cancelled->result(), QDialog::Rejected);
}

// The lblSkipped label exists but is hidden while every name is readable. isVisibleTo is used
// because the dialog itself is never shown.
TEST_F(PlimSetBrowserTest, AFolderWhoseNameIsNotUtf8IsLeftOutWithAStatusLineSayingSo) {
    const auto tidy = Browser();
    const auto* nothingSkipped = tidy->findChild<QLabel*>("lblSkipped");
    ASSERT_TRUE(nothingSkipped);
    EXPECT_FALSE(nothingSkipped->isVisibleTo(tidy.get()));

    MakeRawEntry("caf\xE9", S_IFDIR);
    Write("plimsets/\xC3\xA9t\xC3\xA9/author.txt", "Summer");  // UTF-8: listed
    const auto browser = Browser();
    // The folder whose name is UTF-8 is listed and sorts after the ASCII names.
    EXPECT_EQ(Entries(*browser), (QStringList{"balls", "My Set", "Stars", "\u00E9t\u00E9"}));
    const auto* skipped = browser->findChild<QLabel*>("lblSkipped");
    EXPECT_TRUE(skipped->isVisibleTo(browser.get()));
    EXPECT_EQ(skipped->text(), "1 folder left out: its name is not UTF-8");
    // The skipped line must lie wholly inside the dialog so the player can read it.
    EXPECT_TRUE(browser->rect().contains(skipped->geometry()));
}

// Get More asks a question first, and only a Yes answer sends DownloadSiteRequested. The question
// is the last message recorded.
TEST_F(PlimSetBrowserTest, GetMoreOpensTheDownloadSiteOnlyWhenThePlayerSaysYes) {
    const auto browser = Browser();
    messages.messageAnswer = MessageAnswer::No;
    Click(*browser, "cmdGetMore");
    EXPECT_TRUE(done.empty());
    messages.messageAnswer = MessageAnswer::Yes;
    Click(*browser, "cmdGetMore");
    EXPECT_EQ(done, std::vector<std::string>{"open site"});
    EXPECT_EQ(messages.messages.back(),
              "You must be connected to the internet to download new Plim Sets, would you like to proceed?");
}

TEST_F(PlimSetBrowserTest, TheStripPreviewShowsSevenBlocksOverBlackOrTheBuiltInStrip) {
    // The strip is 300 by 30 in blue, with its top row in the transparent key colour.
    QImage strip = testing::Filled(300, 30, qRgb(0, 0, 200));
    for (int x = 0; x < 300; ++x) strip.setPixel(x, 0, kTransparentKeyRgb);  // a transparent top row
    WritePicture("plimsets/balls/blocks.bmp", strip, "BMP");
    options.PlimSetName = "balls";
    const auto browser = Browser();

    const QImage& preview = browser->StripPreview();
    // The transparent row shows black, the blue shows at x 5 and x 208, and the row at y 31, below
    // the 30-pixel strip, is black.
    EXPECT_EQ(preview.pixel(5, 0), qRgb(0, 0, 0));
    EXPECT_EQ(preview.pixel(5, 5), qRgb(0, 0, 200));
    EXPECT_EQ(preview.pixel(208, 5), qRgb(0, 0, 200));  // the box is one pixel narrower than the blocks
    EXPECT_EQ(preview.pixel(200, 31), qRgb(0, 0, 0));  // below the blocks

    // Selecting another row redraws the preview from that folder, so a folder without blocks.bmp
    // shows the built-in strip.
    browser->findChild<QListWidget*>("lstCustomSets")->setCurrentRow(1);  // "My Set" has no strip
    EXPECT_EQ(browser->StripPreview().pixel(100, 10), DefaultBlockStrip().pixel(100, 10));
}

// With the sets folder gone, SetsFolderListed returns false, reports exactly one message and
// leaves no modal window active.
TEST_F(PlimSetBrowserTest, AMissingSetsFolderIsReportedAndTheWindowNeverOpens) {
    QDir(SetsRoot()).removeRecursively();
    EXPECT_FALSE(PlimSetBrowser::SetsFolderListed(DataPath(), files, messages));
    EXPECT_EQ(messages.messages,
              std::vector<std::string>{"Your PlimSets directory is missing, you will need to re-install quandrelo to "
                                       "use different plimsets!"});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quandrelo
