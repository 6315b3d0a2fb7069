#pragma once

#include "server/ScoreStore.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quandrelo::server {

// The competition's web pages as UTF-8 HTML: one style sheet inline, no
// script and nothing fetched from elsewhere, readable on a phone.

QByteArray TopFiftyPage(int size, const std::vector<RankedScore>& best);
QByteArray WelcomePage();
QByteArray ProblemPage(const QString& title, const QString& explanation);

// Escapes the five characters that HTML gives a meaning.
QString EscapeHtml(const QString& text);

}  // namespace quandrelo::server
