// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "online/WebLinks.h"
#include "support/FixedOnlineAddresses.h"
#include "support/RecordingOpener.h"

namespace quandrelo {
namespace {

using testing::RecordingOpener;

// Fixed addresses whose fields the tests overwrite between calls.
class ChangeableAddresses final : public testing::FixedOnlineAddresses {
public:
    ChangeableAddresses() {
        homePage = QStringLiteral("http://quandrelo.example");
        designer = QStringLiteral("koltaby@quandrelo.example");
        artist = QStringLiteral("vendrass@quandrelo.example");
    }
};

struct WebLinksTest : ::testing::Test {
    // Size option 2 is the default, so the top-50 targets end in size=2 unless a test changes it.
    WebLinksTest() { state.SizeOption = 2; }
    std::vector<QString> Opened() const {
        std::vector<QString> opened;
        // URLs are compared as fully encoded strings, so escaping differences show up.
        for (const QUrl& address : opener.opened) opened.push_back(address.toString(QUrl::FullyEncoded));
        return opened;
    }

    GameState state;
    ChangeableAddresses addresses;
    RecordingOpener opener;
    // Declared last because members are built in declaration order, so state, addresses and opener
    // exist before links refers to them.
    WebLinks links{state, addresses, opener, QStringLiteral("/opt/quandrelo/")};
};

TEST_F(WebLinksTest, eachLinkOpensItsTarget) {
    state.SizeOption = 5;
    links.OpenWorldTop50();
    links.OpenHowToPlay();
    links.OpenHomePage();
    links.MailDesigner();
    links.MailArtist();
    // The home page has no trailing slash, yet the top-50 page gets exactly one slash before
    // top50.asp. Each call opens exactly one target, in call order.
    EXPECT_EQ(Opened(), (std::vector<QString>{
                            "http://quandrelo.example/top50.asp?size=5",
                            "file:///opt/quandrelo/help/help.html",
                            "http://quandrelo.example",
                            "mailto:koltaby@quandrelo.example",
                            "mailto:vendrass@quandrelo.example",
                        }));
}

// The program tells the player where the help page is when the desktop
// could not open it.
TEST_F(WebLinksTest, theHelpPageSaysWhetherTheDesktopTookIt) {
    // OpenHowToPlay returns what the opener answered. Both attempts reach the opener even when the
    // second is refused.
    EXPECT_TRUE(links.OpenHowToPlay());
    opener.answer = false;
    EXPECT_FALSE(links.OpenHowToPlay());
    EXPECT_EQ(opener.opened.size(), 2u);
}

// The high-score table may be showing size 1; the page is that of the options.
TEST_F(WebLinksTest, theTop50IsAlwaysThatOfTheOptionsSize) {
    for (int16_t size = 1; size <= 5; ++size) {
        state.SizeOption = size;
        // Only the options' size decides the query, for every size from 1 to 5.
        EXPECT_EQ(links.WorldTop50Target().query(), QStringLiteral("size=%1").arg(size));
    }
}

TEST_F(WebLinksTest, aHomePageEndingInASlashGivesTheTop50WithOneSlash) {
    // Surrounding blanks are trimmed and any number of trailing slashes collapse to the single one
    // before top50.asp.
    for (const char* home : {"http://quandrelo.example/", "http://quandrelo.example//", " http://quandrelo.example/ "}) {
        addresses.homePage = QString::fromLatin1(home);
        EXPECT_EQ(links.WorldTop50Target().toString(), QStringLiteral("http://quandrelo.example/top50.asp?size=2")) << home;
    }
    addresses.homePage = QStringLiteral("http://club.example:5580/games/");
    // A port and a path on the home page are kept, with top50.asp appended inside the path.
    EXPECT_EQ(links.WorldTop50Target().toString(), QStringLiteral("http://club.example:5580/games/top50.asp?size=2"));
}

TEST_F(WebLinksTest, todaysTop50IsTheDailyPageOfTheDateAndTheOptionsSize) {
    state.SizeOption = 3;
    // The date is written as yyyy-MM-dd and comes before the size in the query. The result is the
    // same with or without a trailing slash on the home page.
    EXPECT_EQ(links.TodaysTop50Target(QDate(2026, 1, 5)).toString(QUrl::FullyEncoded),
              QStringLiteral("http://quandrelo.example/daily.asp?date=2026-01-05&size=3"));
    addresses.homePage = QStringLiteral("http://quandrelo.example/");
    EXPECT_EQ(links.TodaysTop50Target(QDate(2026, 1, 5)).toString(),
              QStringLiteral("http://quandrelo.example/daily.asp?date=2026-01-05&size=3"));
    links.OpenTodaysTop50();
    ASSERT_EQ(Opened().size(), 1u);
    // OpenTodaysTop50 uses the current UTC date, so only its presence is checked.
    EXPECT_TRUE(Opened()[0].contains(QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate)));
}

TEST_F(WebLinksTest, theHelpPageOfAProgramInTheRootFolderHasOneSlash) {
    WebLinks inRoot(state, addresses, opener, QStringLiteral("/"));
    // A program in "/" gives "/help/help.html", not a doubled slash.
    EXPECT_EQ(inRoot.HelpPageTarget().toLocalFile(), QStringLiteral("/help/help.html"));
}

// The languages as QLocale::uiLanguages() lists them for LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG, against a help folder holding German, French and
// Brazilian Portuguese pages (and a folder a path could climb out of).
TEST(HelpPageFileTest, picksTheFirstOfThePlayersLanguagesThatHasAPage) {
    const QTemporaryDir program;
    // The help.x folder exists so that a language "x/../help.de" would name a path that reaches
    // the German page. The last case expects French, so such a language is passed over.
    ASSERT_TRUE(QDir(program.path()).mkpath(QStringLiteral("help/help.x")));
    for (const char* page : {"help.html", "help.de.html", "help.fr.html", "help.pt_BR.html"}) {
        QFile file(program.filePath(QStringLiteral("help/") + QString::fromLatin1(page)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString appPath = program.path() + QStringLiteral("/");
    const struct {
        QStringList languages;
        const char* page;
    } cases[] = {
        {{"de", "de-Latn-DE", "de-DE"}, "help.de.html"},
        {{"de-AT", "de-Latn-AT"}, "help.de.html"},
        {{"pt-BR", "pt-Latn-BR", "pt"}, "help.pt_BR.html"},
        {{"pt-Latn-BR"}, "help.pt_BR.html"},
        {{"pt-PT", "pt"}, "help.html"},
        {{"nl-NL", "nl", "fr"}, "help.fr.html"},
        {{"en-US", "en-Latn-US", "en", "de"}, "help.html"},
        {{"EN-gb", "fr"}, "help.html"},
        {{"ja-JP", "ja"}, "help.html"},
        {{}, "help.html"},
        {{"x/../help.de", "fr"}, "help.fr.html"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.languages.join(u',').toStdString());
        EXPECT_EQ(HelpPageFile(appPath, each.languages), appPath + QStringLiteral("help/") + QString::fromLatin1(each.page));
    }
}

// The addresses come from a settings file anyone can edit.
TEST_F(WebLinksTest, anAddressThatIsNoWebPageOpensNothing) {
    for (const char* home : {"javascript:alert(1)", "file:///etc/passwd", "/usr/bin/xterm", "", "http://", "ftp://x.example"}) {
        SCOPED_TRACE(home);
        addresses.homePage = QString::fromLatin1(home);
        links.OpenHomePage();
        links.OpenWorldTop50();
        links.OpenTodaysTop50();
    }
    EXPECT_TRUE(Opened().empty());
}

TEST_F(WebLinksTest, aMailAddressCannotAddParametersToTheMessage) {
    // The query in the stored address must not reach the mailto link; the opened link has no query
    // at all.
    addresses.designer = QStringLiteral("koltaby@quandrelo.example?attach=/home/me/.ssh/id_rsa&body=hi");
    links.MailDesigner();
    ASSERT_EQ(Opened().size(), 1u);
    const QUrl opened(Opened()[0]);
    EXPECT_EQ(opened.scheme(), QStringLiteral("mailto"));
    EXPECT_FALSE(opened.hasQuery());
    addresses.artist.clear();
    // An empty artist address opens nothing, so the count stays 1.
    links.MailArtist();
    EXPECT_EQ(Opened().size(), 1u);
}

TEST_F(WebLinksTest, aTargetTheDesktopCannotOpenIsLeftQuietly) {
    // A refused target is not retried and nothing else is opened: two calls record exactly two
    // attempts.
    opener.answer = false;
    links.OpenHowToPlay();
    links.OpenHowToPlay();
    EXPECT_EQ(Opened().size(), 2u);
}

}  // namespace
}  // namespace quandrelo
