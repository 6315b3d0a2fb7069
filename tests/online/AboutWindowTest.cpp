// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include "look/DefaultPictures.h"
#include "look/DialogLook.h"
#include "online/AboutWindow.h"
#include "support/ModalDriver.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// The fixture gives the designer a mail URL and the artist an empty QUrl; the tooltip test depends
// on that difference.
struct AboutWindowTest : ::testing::Test {
    // Finds a child label by object name and returns null when there is none, which is why callers
    // assert before using it.
    QLabel* Label(const char* name) { return about.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Declared before `about` because members are built in declaration order, so the application
    // exists before the window is made.
    QApplication& application = testing::TestApplication();
    AboutWindow about{QStringLiteral("http://quandrelo.example"), QUrl(QStringLiteral("mailto:koltaby@quandrelo.example")),
                      QUrl()};
};

TEST_F(AboutWindowTest, showsTheCreditsTheHomePageAndTheBuiltInBlocks) {
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quandrelo 1.5"));
    struct {
        const char* name;
        const char* text;
        unsigned colour;
    } const labels[] = {
        {"Label1", "Quandrelo v 1.5", kDarkRed},
        {"lblKoltaby", "Game Design: Koltaby", kWhite},
        {"lblVendrass", "Graphics: Vendrass", kWhite},
        {"lblQuandrelo", "http://quandrelo.example", kLightBlue},
    };
    // Holds the bottom edge of the previous label, so each later label must start at or below it.
    int previousBottom = 0;
    for (const auto& expected : labels) {
        SCOPED_TRACE(expected.name);
        QLabel* label = Label(expected.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(expected.text));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), FromBgr(expected.colour));
        // One pixel of slack allows for QRect::center() rounding down on odd widths.
        EXPECT_LE(std::abs(label->geometry().center().x() - AboutWindow::kWidth / 2), 1);
        EXPECT_GE(label->y(), previousBottom);  // top to bottom, none over another
        previousBottom = label->geometry().bottom();
    }
    EXPECT_TRUE(Label("lblQuandrelo")->font().underline());
    const QLabel* strip = Label("Image1");
    ASSERT_NE(strip, nullptr);
    // Both sides go through RGB32 so that the pixmap round trip's own format cannot cause a
    // mismatch.
    EXPECT_EQ(strip->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              DefaultBlockStrip().convertToFormat(QImage::Format_RGB32));
    EXPECT_GE(strip->y(), previousBottom);
    ASSERT_NE(Label("Label2"), nullptr);
    EXPECT_FALSE(Label("Label2")->text().isEmpty());
    // Label2 is the last text, and it must end inside the window's fixed height.
    EXPECT_LE(Label("Label2")->geometry().bottom(), AboutWindow::kHeight);
}

TEST_F(AboutWindowTest, aMailLinkSaysWhereItWritesOrThatItOpensNothing) {
    EXPECT_EQ(Label("lblKoltaby")->toolTip(), QStringLiteral("Write to the game designer at koltaby@quandrelo.example"));
    // The artist's URL is empty, so its tooltip says the link opens nothing and names the
    // ArtistMailAddress setting to fill in.
    const QString none = Label("lblVendrass")->toolTip();
    EXPECT_TRUE(none.startsWith(QStringLiteral("No mail address is set for the graphics artist, so this opens nothing.")))
        << none.toStdString();
    EXPECT_TRUE(none.contains(QStringLiteral("ArtistMailAddress"))) << none.toStdString();
}

TEST_F(AboutWindowTest, eachLinkShowsAPointingHandAndReportsItsClickWhileTheWindowStaysOpen) {
    QSignalSpy designer(&about, &AboutWindow::DesignerMailRequested);
    QSignalSpy artist(&about, &AboutWindow::ArtistMailRequested);
    QSignalSpy home(&about, &AboutWindow::HomePageRequested);
    bool openAfterClicks = false;
    testing::WhenModalOpens(about, QStringLiteral("frmAbout"), [&](QDialog& dialog) {
        for (const char* name : {"lblKoltaby", "lblVendrass", "lblQuandrelo"}) {
            QLabel* link = dialog.findChild<QLabel*>(QString::fromLatin1(name));
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name;
            QTest::mouseClick(link, Qt::LeftButton);
        }
        // A click on a label that is not a link and a right click on a link must add no signals,
        // so each count stays at exactly one.
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QLabel*>(QStringLiteral("lblKoltaby")), Qt::RightButton);
        // Visibility is read before the handler closes the dialog, to show that clicking links
        // leaves the window open.
        openAfterClicks = dialog.isVisible();
        dialog.close();
    });
    about.exec();
    EXPECT_TRUE(openAfterClicks);
    EXPECT_EQ(designer.count(), 1);
    EXPECT_EQ(artist.count(), 1);
    EXPECT_EQ(home.count(), 1);
}

}  // namespace
}  // namespace quandrelo
