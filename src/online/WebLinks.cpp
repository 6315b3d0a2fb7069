// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/WebLinks.h"

#include <QDateTime>
#include <QLocale>

#include <utility>

#include "platform/Translations.h"

namespace quandrelo {

QString HelpPageFile(const QString& appPath, const QStringList& uiLanguages) {
    const QString folder = appPath + QStringLiteral("help/");
    // As the program's own translations are chosen, so the page speaks the menus' language.
    const QString page = FirstLanguageWithFile(uiLanguages, [&](const QString& language) {
                             return folder + QStringLiteral("help.%1.html").arg(language);
                         }).File;
    return page.isEmpty() ? folder + QStringLiteral("help.html") : page;
}

WebLinks::WebLinks(const GameState& state, OnlineAddresses& addresses, DesktopOpener& opener, QString appPath)
    : state_(state), addresses_(addresses), opener_(opener), appPath_(std::move(appPath)) {}

void WebLinks::OpenWorldTop50() { Open(WorldTop50Target()); }
void WebLinks::OpenTodaysTop50() { Open(TodaysTop50Target(QDateTime::currentDateTimeUtc().date())); }
bool WebLinks::OpenHowToPlay() { return Open(HelpPageTarget()); }
void WebLinks::OpenHomePage() { Open(HomePageTarget()); }
void WebLinks::MailDesigner() { Open(DesignerMailTarget()); }
void WebLinks::MailArtist() { Open(ArtistMailTarget()); }

QUrl WebLinks::WorldTop50Target() const {
    return SitePage(QStringLiteral("/top50.asp?size=") + QString::number(state_.SizeOption));
}

QUrl WebLinks::TodaysTop50Target(const QDate& todayUtc) const {
    return SitePage(QStringLiteral("/daily.asp?date=") + todayUtc.toString(Qt::ISODate) + QStringLiteral("&size=") +
                    QString::number(state_.SizeOption));
}

QUrl WebLinks::SitePage(const QString& pathAndQuery) const {
    // Written by hand, the home page may well end in "/": the page follows one slash only.
    QString homePage = addresses_.HomePageAddress().trimmed();
    while (homePage.endsWith(u'/')) homePage.chop(1);
    return WebPage(homePage + pathAndQuery);
}

QUrl WebLinks::HelpPageTarget() const {
    return QUrl::fromLocalFile(HelpPageFile(appPath_, QLocale::system().uiLanguages()));
}

QUrl WebLinks::HomePageTarget() const { return WebPage(addresses_.HomePageAddress()); }

QUrl WebLinks::DesignerMailTarget() const { return MailTo(addresses_.DesignerMailAddress()); }

QUrl WebLinks::ArtistMailTarget() const { return MailTo(addresses_.ArtistMailAddress()); }

// The address comes from a settings file anyone can edit: only a web page
// is handed on, never a local program, file or script address.
QUrl WebLinks::WebPage(const QString& address) const {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QStringLiteral("http") && scheme != QStringLiteral("https")) return {};
    return url;
}

// The address becomes the mail link's path only, so that nothing in it can
// add a subject, a body or an attachment to the new message.
QUrl WebLinks::MailTo(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(trimmed, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

bool WebLinks::Open(const QUrl& target) { return !target.isEmpty() && opener_.Open(target); }

}  // namespace quandrelo
