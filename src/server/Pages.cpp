#include "server/Pages.h"

#include "game/SizeTable.h"

#include <QStringList>

namespace quandrelo::server {

namespace {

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
p.empty { padding: 1rem; border: 2px solid #f00; }
footer { margin-top: 1.5rem; color: #888; font-size: 0.85rem; }
)";

QString SizeName(int size) {
    const auto found = LookUpSize(size);
    return found ? QString::fromLatin1(found->Name) : QString();
}

QString SizeLabel(int size) {
    const auto found = LookUpSize(size);
    return found ? QString("%1 (%2&#215;%3)")
                       .arg(EscapeHtml(SizeName(size)), QString::number(found->Width), QString::number(found->Height))
                 : QString();
}

QString SizeLinks(int current) {
    QStringList items;
    for (int size = 1; size <= kSizeCount; ++size) {
        items << QString("<li><a href=\"/top50.asp?size=%1\"%2>%3</a></li>")
                     .arg(QString::number(size), QString(size == current ? " aria-current=\"page\"" : ""), SizeLabel(size));
    }
    return "<nav aria-label=\"Board sizes\"><ul>" + items.join("") + "</ul></nav>";
}

QByteArray Document(const QString& title, const QString& body) {
    return QString("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                   "<title>%1</title>\n<style>%2</style>\n</head>\n<body>\n<main>\n%3\n"
                   "<footer>Quandrelo world competition</footer>\n</main>\n</body>\n</html>\n")
        .arg(EscapeHtml(title), QString::fromLatin1(kStyle), body)
        .toUtf8();
}

}  // namespace

QString EscapeHtml(const QString& text) {
    QString escaped;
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

QByteArray TopFiftyPage(int size, const std::vector<RankedScore>& best) {
    const QString name = SizeName(size);
    QString body = QString("<h1>World Top 50 &#8211; %1</h1>\n<p class=\"lead\">The best fifty %2 games. "
                           "Equal scores rank by who sent theirs first.</p>\n")
                       .arg(EscapeHtml(name), SizeLabel(size));
    body += SizeLinks(size) + "\n";
    if (best.empty()) {
        body += "<p class=\"empty\">No scores for this size yet. Be the first!</p>";
    } else {
        body += "<table>\n<thead><tr><th class=\"rank\" scope=\"col\">Rank</th><th scope=\"col\">Name</th>"
                "<th class=\"score\" scope=\"col\">Score</th></tr></thead>\n<tbody>\n";
        for (const RankedScore& row : best) {
            // The game stores an empty online name as "Anonymous"; so does the list.
            const QString shown = row.Name.isEmpty() ? QString("Anonymous") : row.Name;
            // One arg() for all three, so a "%3" typed into a name stays text.
            body += QString("<tr><td class=\"rank\">%1</td><td class=\"name\">%2</td><td class=\"score\">%3</td></tr>\n")
                        .arg(QString::number(row.Rank), EscapeHtml(shown), QString::number(row.Score));
        }
        body += "</tbody>\n</table>";
    }
    return Document(QString("Quandrelo World Top 50 - %1").arg(name), body);
}

QByteArray WelcomePage() {
    return Document("Quandrelo World Competition",
                    "<h1>Quandrelo World Competition</h1>\n<p class=\"lead\">Every game finished while competing "
                    "online counts. Choose a board size to see its fifty best.</p>\n" +
                        SizeLinks(0));
}

QByteArray ProblemPage(const QString& title, const QString& explanation) {
    return Document(title, QString("<h1>%1</h1>\n<p class=\"lead\">%2</p>\n").arg(EscapeHtml(title), EscapeHtml(explanation)) +
                               SizeLinks(0));
}

}  // namespace quandrelo::server
