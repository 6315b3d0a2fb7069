// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/ScoreStore.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace quandrelo::server {

// The competition's web pages as UTF-8 HTML: one style sheet inline, no
// script and nothing fetched from elsewhere, readable on a phone.

// Checked games carry a tick whose title names their board.
QByteArray TopFiftyPage(int size, const std::vector<RankedScore>& best, bool checkedOnly);
QByteArray DailyPage(const QDate& date, bool today, int size, const std::vector<RankedScore>& best);
// The same lists for other programs: `about`'s fields and "scores".
QByteArray ListJson(const QJsonObject& about, const std::vector<RankedScore>& best);
QByteArray WelcomePage();

// One Plim Set as its card shows it.
struct SetCard {
    QString Folder;  // the set's folder name, which its addresses use
    QString Title;   // the set's name from author.txt, else the folder's
    QString Author;  // empty when author.txt names none
    bool HasBackground = false;
    bool HasBlocks = false;
};
QByteArray PlimSetsPage(const std::vector<SetCard>& cards);
// With `refreshSeconds`, the browser asks for the same address again after that long.
QByteArray ProblemPage(const QString& title, const QString& explanation, int refreshSeconds = 0);

// Escapes the five characters that HTML gives a meaning.
QString EscapeHtml(const QString& text);

}  // namespace quandrelo::server
