// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/CompetitionPages.h"

#include "server/Pages.h"
#include "server/ServerLog.h"

#include <QDateTime>

#include <optional>

namespace quandrelo::server {

namespace {

// The size as the game writes it: one digit, 1 to 5, and nothing else.
std::optional<int> SizeFromQuery(const QUrlQuery& query) {
    // Exactly one size item of one character from '1' to '5': "size=2" gives 2, while "size=02",
    // "size=6" or two size items give nothing, and the page answers NoSize.
    const QStringList values = query.allQueryItemValues("size", QUrl::FullyDecoded);
    if (values.size() != 1 || values.front().size() != 1) return std::nullopt;
    const QChar digit = values.front().front();
    if (digit < QChar('1') || digit > QChar('5')) return std::nullopt;
    return digit.digitValue();
}

// An optional item that may be given once; nothing when given otherwise.
std::optional<QString> OnceOrNot(const QUrlQuery& query, const QString& key, const QString& absent) {
    // An absent item gives `absent`, so checked defaults to "0" and date to today; a repeated item
    // gives nothing, which callers refuse.
    const QStringList values = query.allQueryItemValues(key, QUrl::FullyDecoded);
    if (values.isEmpty()) return absent;
    if (values.size() != 1) return std::nullopt;
    return values.front();
}

PageReply Html(int status, QByteArray html) { return {status, "text/html; charset=utf-8", std::move(html), {}}; }
PageReply Json(QByteArray json) { return {200, "application/json", std::move(json), {}}; }

PageReply NoSize(const QString& example) {
    return Html(400, ProblemPage("Which board size?",
                                 QString("This page needs a board size from 1 to 5, as in %1. "
                                         "Choose one of the sizes below.")
                                     .arg(example)));
}

// The reason goes to the log through SayProblem; the visitor sees only a general 503 page.
PageReply Unreadable(const QString& what) {
    SayProblem("could not read the " + what);
    return Html(503, ProblemPage("Scores unavailable", "The score list cannot be read just now. Please try again later."));
}

}  // namespace

CompetitionPages::CompetitionPages(std::unique_ptr<ScoreStore> scores, Today today, std::unique_ptr<PlimSetPages> sets)
    : scores_(std::move(scores)), today_(std::move(today)), sets_(std::move(sets)) {}

PageReply CompetitionPages::Answer(const PageRequest& request) {
    // Paths compare without regard to case, as the game's links were written.
    struct Route {
        const char* Path;
        PageReply (CompetitionPages::*Serve)(const QUrlQuery&, Format);
        Format As;
    };
    static constexpr Route kRoutes[] = {
        {"/", &CompetitionPages::Welcome, Format::Html},
        {"/top50.asp", &CompetitionPages::TopFifty, Format::Html},
        {"/top50.json", &CompetitionPages::TopFifty, Format::Json},
        {"/daily.asp", &CompetitionPages::Daily, Format::Html},
        {"/daily.json", &CompetitionPages::Daily, Format::Json},
    };
    // Each route compares without regard to case, so "/TOP50.ASP" finds TopFifty. The query is
    // taken from the whole target URL.
    const QString path = request.Target.path();
    for (const Route& route : kRoutes)
        if (path.compare(QLatin1String(route.Path), Qt::CaseInsensitive) == 0)
            return (this->*route.Serve)(QUrlQuery(request.Target), route.As);
    // Set pages are served only when sets_ exists. "/plimsets" and anything below "/plimsets/"
    // match, but "/plimsetsx" does not.
    if (sets_ && (path.compare("/plimsets", Qt::CaseInsensitive) == 0 || path.startsWith("/plimsets/", Qt::CaseInsensitive)))
        return sets_->Answer(request.Target.path(QUrl::FullyDecoded));
    return Html(404, ProblemPage("Page not found", "There is no such page here. The score lists are below."));
}

PageReply CompetitionPages::Welcome(const QUrlQuery&, Format) { return Html(200, WelcomePage()); }

PageReply CompetitionPages::TopFifty(const QUrlQuery& query, Format format) {
    const std::optional<int> size = SizeFromQuery(query);
    // Both items are read before either is checked, so a request missing both is told about the
    // size first.
    const std::optional<QString> checked = OnceOrNot(query, "checked", "0");
    if (!size) return NoSize("/top50.asp?size=2");
    if (!checked || (*checked != "0" && *checked != "1"))
        return Html(400, ProblemPage("Which games?", "Add checked=1 for the checked games only, or nothing for every score."));
    const bool checkedOnly = *checked == "1";
    QString reason;
    const auto best =
        scores_->TopFifty(*size, checkedOnly ? ScoreStore::Listing::CheckedOnly : ScoreStore::Listing::Every, &reason);
    if (!best) return Unreadable("best scores: " + reason);
    if (format == Format::Json)
        return Json(ListJson({{"list", "top50"}, {"size", *size}, {"checkedOnly", checkedOnly}}, *best));
    return Html(200, TopFiftyPage(*size, *best, checkedOnly));
}

PageReply CompetitionPages::Daily(const QUrlQuery& query, Format format) {
    const std::optional<int> size = SizeFromQuery(query);
    // today_ is read once per request, so the default date, the example address and the today test
    // all use the same day.
    const QDate today = today_();
    const std::optional<QString> dateText = OnceOrNot(query, "date", today.toString(Qt::ISODate));
    if (!size) return NoSize("/daily.asp?date=" + today.toString(Qt::ISODate) + "&size=2");
    // Only a ten-character text is parsed, so "2026-1-5" is refused. A repeated date gives
    // nothing, which makes an invalid QDate and a 400 page.
    const QDate date = dateText && dateText->size() == 10 ? QDate::fromString(*dateText, Qt::ISODate) : QDate();
    if (!date.isValid())
        return Html(400, ProblemPage("Which day?", "This page needs a day written as in 2026-12-14, or none for today."));
    // Days since 1970-01-01: 1970-01-02 is day 1.
    const auto day = static_cast<int32_t>(QDate(1970, 1, 1).daysTo(date));
    QString reason;
    const auto best = scores_->BestOfDay(day, *size, &reason);
    if (!best) return Unreadable("best games of the day: " + reason);
    if (format == Format::Json)
        return Json(ListJson({{"list", "daily"}, {"date", date.toString(Qt::ISODate)}, {"size", *size}}, *best));
    // The date == today test tells the page whether it shows today's board.
    return Html(200, DailyPage(date, date == today, *size, *best));
}

PageReply CompetitionPages::Refusal(int status) {
    // A status not listed here still gets its own number, with the "Bad request" page.
    switch (status) {
        case 405: return Html(status, ProblemPage("Not allowed", "These pages can only be read, not sent to."));
        case 413: return Html(status, ProblemPage("Nothing to send", "These pages take nothing sent with a request."));
        case 414:
            return Html(status, ProblemPage("Address too long", "No page here has an address that long."));
        case 503:
            return Html(status, ProblemPage("Not available just now", "Please try again in a moment."));
        case 431:
            return Html(status, ProblemPage("Request too large", "The request carried more header lines than any "
                                                                "browser needs. The score lists are below."));
        default:
            return Html(status, ProblemPage("Bad request", "The server could not read this request."));
    }
}

// The UTC date, so each day begins at the same moment whatever the server's time zone.
QDate TodayUtc() { return QDateTime::currentDateTimeUtc().date(); }

}  // namespace quandrelo::server
