// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "game/GameState.h"
#include "online/OnlineAddresses.h"
#include "platform/DesktopOpener.h"

namespace quandrelo {

// The help page in `appPath`'s help/ folder for the first entry of
// `uiLanguages` (as QLocale lists them: "pt-BR", "de") that has one, trying
// the entry whole ("help.pt_BR.html"), without its script and then as the
// bare language ("help.pt.html"), as the program's translations are chosen. An
// English entry, or none with a page, gives the English "help.html": the
// player who lists English before German reads English.
QString HelpPageFile(const QString& appPath, const QStringList& uiLanguages);

// The pages and mail links the game opens through the desktop's opener: the
// world top 50 of the current size, today's top 50 on the board of the day
// (UTC, as the game deals it) in that size, the help page in the program folder, the
// home page and the two authors' mail. A target that cannot be opened, or an
// address in the settings that is not a web page, opens nothing and says
// nothing, but for the help page (in the player's language where there is one), which says
// whether the desktop took it;
// the window that asked stays as it was.
class WebLinks {
public:
    // `appPath` is the program folder, ending in "/".
    WebLinks(const GameState& state, OnlineAddresses& addresses, DesktopOpener& opener, QString appPath);

    void OpenWorldTop50();
    void OpenTodaysTop50();
    // False when the desktop had no program to open the help page with.
    bool OpenHowToPlay();
    void OpenHomePage();
    void MailDesigner();
    void MailArtist();

    // The targets themselves; an empty address when the settings hold no
    // usable one. The top 50 is always that of the options' size, whatever
    // size a window is showing.
    QUrl WorldTop50Target() const;
    QUrl TodaysTop50Target(const QDate& todayUtc) const;
    QUrl HelpPageTarget() const;
    QUrl HomePageTarget() const;
    QUrl DesignerMailTarget() const;
    QUrl ArtistMailTarget() const;

private:
    QUrl WebPage(const QString& address) const;
    // A page of the competition's site: the home page, then `pathAndQuery` ("/...").
    QUrl SitePage(const QString& pathAndQuery) const;
    static QUrl MailTo(const QString& address);
    bool Open(const QUrl& target);

    const GameState& state_;
    OnlineAddresses& addresses_;
    DesktopOpener& opener_;
    QString appPath_;
};

}  // namespace quandrelo
