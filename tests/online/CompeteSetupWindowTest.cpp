// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "game/Ports.h"
#include "online/CompeteSetupWindow.h"
#include "platform/DesktopOpener.h"
#include "support/ModalDriver.h"
#include "support/TestApplication.h"
#include "support/RecordingOpener.h"

namespace quandrelo::testing {
namespace {

// Counting SaveSettings calls lets tests tell OK, which saves once, from Cancel or the close box,
// which save nothing.
class CountingSaver final : public SettingsSaver {
public:
    void SaveSettings() override { ++saves; }
    int saves = 0;
};

struct SetupFixture : ::testing::Test {
    // ShowSetupOnActivate starts true so the first test can see that opening the window clears it.
    SetupFixture() {
        TestApplication();
        options.OnlineUserName = "Ada";
        options.Email = "ada@example.org";
        options.CompeteOnline = false;
        options.ShowSetupOnActivate = true;
    }
    // Opens the window as the program does and lets `act` play the player.
    void Show(std::function<void(QDialog&)> act) {
        // The owner only keys the modal watcher; ShowCompetitionSetup returns after `act` has
        // closed the window, so the local outlives the whole exchange.
        QObject owner;
        WhenModalOpens(owner, QStringLiteral("frmCompeteSetup"), std::move(act));
        // The temporary folder with a trailing slash is passed as the program folder, which is
        // where Details looks for help/help.html.
        ShowCompetitionSetup(options, saver, opener, programFolder.path() + u'/', nullptr);
    }
    // Clears the box with select-all and delete, then types key by key, so the box's length limit
    // applies as it would to a player; empty text just leaves the box clear.
    static void Type(QDialog& window, const char* box, const QString& text) {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }
    static void Press(QDialog& window, const char* button) {
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }

    Options options;
    CountingSaver saver;
    RecordingOpener opener;
    // The temporary folder is removed with the fixture, so help pages created by one test never
    // reach another.
    QTemporaryDir programFolder;
};

TEST_F(SetupFixture, opensWithTheStoredIdentityAndItsLayout) {
    Show([&](QDialog& window) {
        // Checked from inside the window: the first-run flag is already cleared before the player
        // does anything.
        EXPECT_FALSE(options.ShowSetupOnActivate) << "opening answers the first-run request";
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Quandrelo Online Competition Setup"));
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtOnlineUserName"));
        auto* email = window.findChild<QLineEdit*>(QStringLiteral("txtEmail"));
        EXPECT_EQ(name->text(), QStringLiteral("Ada"));
        EXPECT_EQ(name->maxLength(), 20);
        EXPECT_EQ(email->text(), QStringLiteral("ada@example.org"));
        EXPECT_EQ(email->maxLength(), 50);
        EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Label4"))->text(),
                  QStringLiteral("So you can be notified of your rankings and of Quandrelo updates.\n"
                                 "THIS WILL NOT BE GIVEN OUT!"));
        const auto left = [&](const char* name) {
            return window.findChild<QPushButton*>(QString::fromLatin1(name))->geometry().left();
        };
        // The buttons must read Details, Cancel, OK from left to right.
        EXPECT_LT(left("cmdDetails"), left("cmdCancel"));
        EXPECT_LT(left("cmdCancel"), left("cmdOK"));
        // The window offers neither a minimize nor a maximize button.
        EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        Press(window, "cmdCancel");
    });
}

// Closing with the title-bar box must discard the typed name and save nothing, exactly as Cancel
// does.
TEST_F(SetupFixture, itsCloseBoxClosesItLikeCancel) {
    Show([&](QDialog& window) {
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        Type(window, "txtOnlineUserName", QStringLiteral("Bob"));
        window.close();
    });
    EXPECT_EQ(options.OnlineUserName, "Ada");
    EXPECT_EQ(saver.saves, 0);
}

// Only the settings file can hold a longer name or address than the boxes
// let a player type; the window must not be what cuts it.
TEST_F(SetupFixture, aStoredNameOrAddressLongerThanTheBoxesAllowStaysWholeUnlessThePlayerEditsIt) {
    // This name is 31 characters, well over the name box's limit of 20, and the address is
    // likewise longer than 50.
    const std::string longName = "A name of thirty-one characters";
    const std::string longEmail = "someone.with.a.rather.long.name@a.faraway.club.example.org";
    options.OnlineUserName = longName;
    options.Email = longEmail;
    Show([&](QDialog& window) {
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtOnlineUserName"))->text().toStdString(), longName);
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("txtEmail"))->text().toStdString(), longEmail);
        Press(window, "cmdOK");
    });
    EXPECT_EQ(options.OnlineUserName, longName);
    EXPECT_EQ(options.Email, longEmail);
    EXPECT_EQ(saver.saves, 1);

    // An edit may shorten the stored name, but typing never makes it longer,
    // and what is typed anew keeps to the limit.
    Show([&](QDialog& window) {
        auto* name = window.findChild<QLineEdit*>(QStringLiteral("txtOnlineUserName"));
        // The cursor goes to the end and Backspace drops one character, leaving 30; the test
        // expects "xyz" to be refused because 30 is still over the limit of 20.
        name->end(false);
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClicks(name, QStringLiteral("xyz"));
        EXPECT_EQ(name->text().toStdString(), longName.substr(0, 30));
        name->selectAll();
        // Typing over the whole selection starts afresh, so only the first 20 characters, "Typed
        // over the whole", are kept.
        QTest::keyClicks(name, QStringLiteral("Typed over the whole of it"));
        Press(window, "cmdOK");
    });
    EXPECT_EQ(options.OnlineUserName, "Typed over the whole");
    // The address box was not touched, so its long stored value comes back whole.
    EXPECT_EQ(options.Email, longEmail);
}

TEST_F(SetupFixture, okTakesBothBoxesAndSavesButLeavesCompetingAlone) {
    Show([&](QDialog& window) {
        // Only 20 characters are accepted, so "A name longer than twenty letters" is stored as "A
        // name longer than t".
        Type(window, "txtOnlineUserName", QStringLiteral("A name longer than twenty letters"));
        Type(window, "txtEmail", QStringLiteral("me@example.org"));
        Press(window, "cmdOK");
    });
    EXPECT_EQ(options.OnlineUserName, "A name longer than t");
    EXPECT_EQ(options.Email, "me@example.org");
    // OK stores the identity but must not switch online competing on.
    EXPECT_FALSE(options.CompeteOnline);
    EXPECT_EQ(saver.saves, 1);
}

TEST_F(SetupFixture, okWithEmptyBoxesStoresAnonymousForEach) {
    Show([&](QDialog& window) {
        // Emptying both boxes makes OK store "Anonymous" for the name and for the address.
        Type(window, "txtOnlineUserName", {});
        Type(window, "txtEmail", {});
        Press(window, "cmdOK");
    });
    EXPECT_EQ(options.OnlineUserName, "Anonymous");
    EXPECT_EQ(options.Email, "Anonymous");
}

TEST_F(SetupFixture, cancelChangesNothingAndSavesNothing) {
    Show([&](QDialog& window) {
        Type(window, "txtOnlineUserName", QStringLiteral("Bob"));
        Press(window, "cmdCancel");
    });
    EXPECT_EQ(options.OnlineUserName, "Ada");
    EXPECT_EQ(options.Email, "ada@example.org");
    EXPECT_EQ(saver.saves, 0);
}

TEST_F(SetupFixture, detailsOpensTheHelpPageWhenThereAndKeepsTheWindowOpen) {
    // An empty help/help.html is enough; Details checks only that the page exists before handing
    // its URL to the opener.
    ASSERT_TRUE(QDir(programFolder.path()).mkpath(QStringLiteral("help")));
    QFile page(programFolder.filePath(QStringLiteral("help/help.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    Show([&](QDialog& window) {
        Press(window, "cmdDetails");
        EXPECT_TRUE(window.isVisible());
        Press(window, "cmdCancel");
    });
    // Exactly one URL is opened, and it is the local file URL of the page.
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(programFolder.filePath(QStringLiteral("help/help.html"))));
}

TEST_F(SetupFixture, detailsWithoutAHelpPageDoesNothing) {
    Show([&](QDialog& window) {
        Press(window, "cmdDetails");
        EXPECT_TRUE(window.isVisible());
        Press(window, "cmdCancel");
    });
    // Without the page, Details opens nothing and the window stays up for Cancel.
    EXPECT_TRUE(opener.opened.empty());
}

}  // namespace
}  // namespace quandrelo::testing
