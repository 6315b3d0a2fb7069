// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/Pages.h"

#include "game/SizeTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QUrl>

namespace quandrelo::server {

namespace {

// Sizes are numbered 1 to kSizeCount; SizeLinks makes one link per number.
constexpr int kSizeCount = 5;

// The game's own colours: black ground, its button violet, its red frames.
const char* const kStyle = R"(
:root { color-scheme: dark; }
* { box-sizing: border-box; }
body { margin: 0; background: #000; color: #fff;
  font-family: "Comic Neue", "Comic Sans MS", "Trebuchet MS", sans-serif; line-height: 1.4; }
main { max-width: 40rem; margin: 0 auto; padding: 1rem; }
h1 { margin: 0.5rem 0 0.25rem; font-size: 1.8rem; color: #ff4040; }
p.lead { margin: 0 0 1rem; color: #ccc; }
nav ul { list-style: none; display: flex; flex-wrap: wrap; gap: 0.5rem; padding: 0; margin: 0 0 1rem; }
nav a { display: block; padding: 0.45rem 0.8rem; border-radius: 0.3rem; background: #766dc2;
  color: #fff; font-weight: bold; text-decoration: none; }
nav a[aria-current="page"] { background: #fff; color: #000; }
nav a:focus, nav a:hover { outline: 2px solid #ff4040; }
table { width: 100%; border-collapse: collapse; border: 2px solid #f00; }
th, td { padding: 0.35rem 0.6rem; text-align: left; }
thead th { background: #300; }
tbody tr:nth-child(even) { background: #1a1a2e; }
td.rank, th.rank { width: 3.5rem; text-align: right; }
td.score, th.score { text-align: right; font-variant-numeric: tabular-nums; }
td.name { overflow-wrap: anywhere; }
span.tick { margin-left: 0.4rem; color: #5f5; font-weight: bold; cursor: help; }
nav.more a { background: #333; }
p.empty { padding: 1rem; border: 2px solid #f00; }
section.sets { display: grid; grid-template-columns: repeat(auto-fill, minmax(18rem, 1fr)); gap: 1rem; }
article.set { border: 2px solid #f00; border-radius: 0.4rem; padding: 0.6rem; background: #111; }
article.set h2 { margin: 0.4rem 0; font-size: 1.2rem; }
article.set img { display: block; max-width: 100%; height: auto; image-rendering: pixelated; }
article.set p.author { margin: 0.3rem 0 0.6rem; color: #ccc; }
article.set a.download { display: inline-block; padding: 0.4rem 0.8rem; border-radius: 0.3rem;
  background: #766dc2; color: #fff; font-weight: bold; text-decoration: none; }
footer { margin-top: 1.5rem; color: #888; font-size: 0.85rem; }
)";

// Empty for a size the table does not know, so page titles and headings stay empty for it.
QString SizeName(int size) {
    const auto found = LookUpSize(size);
    return found ? QString::fromLatin1(found->Name) : QString();
}

// Already escaped, so callers insert it into HTML as it is. It is empty for an unknown size. For a
// size named "Small" that is 8 by 6, it gives "Small (8&#215;6)", which a browser shows with a
// multiplication sign.
QString SizeLabel(int size) {
    const auto found = LookUpSize(size);
    return found ? QString("%1 (%2&#215;%3)")
                       .arg(EscapeHtml(SizeName(size)), QString::number(found->Width), QString::number(found->Height))
                 : QString();
}

// One link per size to `page` ("/top50.asp?size=N" and what `extra` adds).
QString SizeLinks(int current, const QString& page = "/top50.asp", const QString& extra = {}) {
    // `extra` must already be escaped HTML ending in "&amp;". For example, extra "checked=1&amp;"
    // with size 3 gives href "/top50.asp?checked=1&amp;size=3". A `current` of 0 matches no size,
    // so no link is marked as the current page.
    QStringList items;
    for (int size = 1; size <= kSizeCount; ++size) {
        items << QString("<li><a href=\"%1?%2size=%3\"%4>%5</a></li>")
                     .arg(page, extra, QString::number(size), QString(size == current ? " aria-current=\"page\"" : ""),
                          SizeLabel(size));
    }
    // A single multi-argument arg() per item, so a "%" in `page` or `extra` is not taken as a
    // placeholder by a later substitution.
    return "<nav aria-label=\"Board sizes\"><ul>" + items.join("") + "</ul></nav>";
}

// Each link must already be an HTML element; join places "</li><li>" between them. An empty list
// still gives one empty list item.
QString MoreLinks(const QStringList& links) {
    return "<nav class=\"more\" aria-label=\"Other lists\"><ul><li>" + links.join("</li><li>") + "</li></ul></nav>";
}

// The board code is escaped because it sits inside a title attribute; the rest of the text is
// fixed.
QString Tick(const RankedScore& row) {
    return QString(" <span class=\"tick\" title=\"Checked: the server played this game again on board %1 "
                   "and reached the same total. It does not prove who played it, or whether a solver "
                   "did.\">&#10003;</span>")
        .arg(EscapeHtml(row.Code));
}

QString Rows(const std::vector<RankedScore>& best, const QString& empty) {
    // `empty` is inserted as HTML, not escaped, so callers pass entities such as &#8217; directly.
    if (best.empty()) return "<p class=\"empty\">" + empty + "</p>";
    QString rows = "<table>\n<thead><tr><th class=\"rank\" scope=\"col\">Rank</th><th scope=\"col\">Name</th>"
                   "<th class=\"score\" scope=\"col\">Score</th></tr></thead>\n<tbody>\n";
    for (const RankedScore& row : best) {
        // The game stores an empty online name as "Anonymous"; so does the list.
        const QString shown = row.Name.isEmpty() ? QString("Anonymous") : row.Name;
        // One arg() for all four, so a "%3" typed into a name stays text.
        rows += QString("<tr><td class=\"rank\">%1</td><td class=\"name\">%2%3</td><td class=\"score\">%4</td></tr>\n")
                    .arg(QString::number(row.Rank), EscapeHtml(shown), row.Checked() ? Tick(row) : QString(),
                         QString::number(row.Score));
    }
    // The rows' names are escaped and their numbers come from QString::number, so only the fixed
    // markup here is unescaped.
    return rows + "</tbody>\n</table>";
}

// The title is escaped, but the body is inserted as HTML as it stands. All three values go through
// one arg(), so a "%1" in the body or the style sheet stays literal.
QByteArray Document(const QString& title, const QString& body) {
    return QString("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                   "<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n<main>\n%3\n"
                   "<footer>Quandrelo world competition</footer>\n</main>\n</body>\n</html>\n")
        .arg(EscapeHtml(title), QString::fromLatin1(kStyle), body)
        .toUtf8();
}

}  // namespace

// Reserving text.size() is only a lower bound, because each escaped character grows to four to six
// characters. Work is done per UTF-16 unit, so surrogate pairs pass through unchanged.
QString EscapeHtml(const QString& text) {
    QString escaped;
    // For example, `a<b & "c"` becomes `a&lt;b &amp; &quot;c&quot;`.
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

// `name` is escaped for the heading and the title is escaped later by Document; SizeLabel is
// already escaped. The size links keep the checked filter, and the first extra link switches
// between the full list and checked games only.
QByteArray TopFiftyPage(int size, const std::vector<RankedScore>& best, bool checkedOnly) {
    const QString name = SizeName(size);
    QString body = QString("<h1>World Top 50 &#8211; %1</h1>\n<p class=\"lead\">The best fifty %2 %3. "
                           "Equal scores rank by who sent theirs first. A tick (&#10003;) marks a checked game: the "
                           "server played it again and found it legal and its total true. That does not prove who "
                           "played it, or whether a solver did.</p>\n")
                       .arg(EscapeHtml(name), SizeLabel(size), checkedOnly ? "checked games" : "games");
    // The size links carry "checked=1&amp;" only when this page shows checked games, so switching
    // size keeps the filter.
    body += SizeLinks(size, "/top50.asp", checkedOnly ? "checked=1&amp;" : "") + "\n";
    body += MoreLinks({checkedOnly ? QString("<a href=\"/top50.asp?size=%1\">Every score</a>").arg(size)
                                   : QString("<a href=\"/top50.asp?size=%1&amp;checked=1\">Checked games only</a>").arg(size),
                       QString("<a href=\"/daily.asp?size=%1\">Today&#8217;s Top 50</a>").arg(size)}) +
            "\n";
    body += Rows(best, checkedOnly ? "No checked games for this size yet. Be the first!"
                                   : "No scores for this size yet. Be the first!");
    // Only the checked list's title gets the " - checked" suffix.
    return Document(QString("Quandrelo World Top 50 - %1%2").arg(name, checkedOnly ? " - checked" : ""), body);
}

// `date` feeds the heading when `today` is false, and it feeds every link. The day-before and
// day-after links come from addDays(-1) and addDays(1) on the same date, keeping the size.
QByteArray DailyPage(const QDate& date, bool today, int size, const std::vector<RankedScore>& best) {
    const QString name = SizeName(size);
    const QString day = date.toString(Qt::ISODate);
    const QString heading = today ? QString("Today&#8217;s Top 50") : QString("Top 50 of %1").arg(day);
    QString body = QString("<h1>%1 &#8211; %2</h1>\n<p class=\"lead\">The best fifty checked %3 games on the "
                           "board of %4 (File &gt; Today&#8217;s Board in the game), every block count.</p>\n")
                       .arg(heading, EscapeHtml(name), SizeLabel(size), day);
    // The date comes first in the query and the size link adds "size=N" after it, so every size
    // link stays on the same day.
    body += SizeLinks(size, "/daily.asp", "date=" + day + "&amp;") + "\n";
    body += MoreLinks({QString("<a href=\"/daily.asp?date=%1&amp;size=%2\">The day before</a>")
                           .arg(date.addDays(-1).toString(Qt::ISODate))
                           .arg(size),
                       QString("<a href=\"/daily.asp?date=%1&amp;size=%2\">The day after</a>")
                           .arg(date.addDays(1).toString(Qt::ISODate))
                           .arg(size),
                       QString("<a href=\"/top50.asp?size=%1\">World Top 50</a>").arg(size)}) +
            "\n";
    body += Rows(best, "No checked games on this day&#8217;s board yet. Be the first!");
    return Document(QString("Quandrelo Top 50 of %1 - %2").arg(day, name), body);
}

// Unlike the pages, nothing here is HTML-escaped, because QJsonDocument does its own JSON
// escaping.
QByteArray ListJson(const QJsonObject& about, const std::vector<RankedScore>& best) {
    QJsonArray scores;
    for (const RankedScore& row : best) {
        // The score is cast to qint64 so QJsonValue stores it as a number of known width.
        QJsonObject entry{{"rank", row.Rank},
                          {"name", row.Name.isEmpty() ? QString("Anonymous") : row.Name},
                          {"score", static_cast<qint64>(row.Score)},
                          {"checked", row.Checked()}};
        // The board and block types appear only for checked rows, matching the tick on the pages.
        if (row.Checked()) {
            entry.insert("board", row.Code);
            entry.insert("blockTypes", row.BlockTypes);
        }
        scores.append(entry);
    }
    QJsonObject list = about;
    // If `about` already has a "scores" field, insert replaces it.
    list.insert("scores", scores);
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// SizeLinks(0) marks no size as current. The daily link always opens size 2.
QByteArray WelcomePage() {
    return Document("Quandrelo World Competition",
                    "<h1>Quandrelo World Competition</h1>\n<p class=\"lead\">Every game finished while competing "
                    "online counts. Choose a board size to see its fifty best.</p>\n" +
                        SizeLinks(0) + "\n" + MoreLinks({"<a href=\"/daily.asp?size=2\">Today&#8217;s Top 50</a>"}));
}

// Each folder name is used twice: percent-encoded for addresses and HTML-escaped for text.
QByteArray PlimSetsPage(const std::vector<SetCard>& cards) {
    QString body = "<h1>Plim Sets</h1>\n<p class=\"lead\">Looks and sounds for Quandrelo. Download a set, unpack it "
                   "into your <code>plimsets</code> folder and choose it from Options &gt; Plim Sets.</p>\n";
    // With no cards, the message is followed by an empty section.
    if (cards.empty()) body += "<p class=\"empty\">No Plim Sets here yet.</p>\n";
    body += "<section class=\"sets\">\n";
    for (const SetCard& card : cards) {
        // toPercentEncoding leaves only letters, digits and "-._~" unencoded, so the address needs
        // no HTML escaping inside src or href.
        const QString address = "/plimsets/" + QString::fromLatin1(QUrl::toPercentEncoding(card.Folder));
        const QString title = EscapeHtml(card.Title);
        body += "<article class=\"set\">\n";
        // Each image is written only when the card says the set has that file, which keeps out
        // links that would answer 404.
        if (card.HasBackground)
            body += QString("<img class=\"background\" src=\"%1/background.jpg\" alt=\"The background of %2\" "
                            "width=\"360\" height=\"240\">\n")
                        .arg(address, title);
        body += "<h2>" + title + "</h2>\n";
        if (card.HasBlocks)
            body += QString("<img class=\"blocks\" src=\"%1/blocks.bmp\" alt=\"The blocks of %2\" width=\"300\" "
                            "height=\"30\">\n")
                        .arg(address, title);
        // An empty author shows "Author unknown"; any other author is escaped after "by ".
        body += QString("<p class=\"author\">%1</p>\n")
                    .arg(card.Author.isEmpty() ? QString("Author unknown") : "by " + EscapeHtml(card.Author));
        body += QString("<a class=\"download\" href=\"%1.zip\" download>Download %2.zip</a>\n</article>\n")
                    .arg(address, EscapeHtml(card.Folder));
    }
    return Document("Quandrelo Plim Sets", body + "</section>");
}

// The title and explanation are both escaped, so callers pass plain text, not HTML.
QByteArray ProblemPage(const QString& title, const QString& explanation, int refreshSeconds) {
    QByteArray page =
        Document(title, QString("<h1>%1</h1>\n<p class=\"lead\">%2</p>\n").arg(EscapeHtml(title), EscapeHtml(explanation)) +
                            SizeLinks(0));
    // The refresh tag is spliced in after the charset tag that Document writes. Title and
    // explanation are escaped and the size links are fixed text, so that tag is the only match.
    // For example, 2 adds content="2".
    if (refreshSeconds > 0)
        page.replace("<meta charset=\"utf-8\">", "<meta charset=\"utf-8\">\n<meta http-equiv=\"refresh\" content=\"" +
                                                     QByteArray::number(refreshSeconds) + "\">");
    return page;
}

}  // namespace quandrelo::server
