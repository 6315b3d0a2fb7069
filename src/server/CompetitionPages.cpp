#include "server/CompetitionPages.h"

#include "server/Pages.h"
#include "server/ServerLog.h"

#include <optional>

namespace quandrelo::server {

namespace {

// The size as the game writes it: one digit, 1 to 5, and nothing else.
std::optional<int> SizeFromQuery(const QUrlQuery& query) {
    const QStringList values = query.allQueryItemValues("size", QUrl::FullyDecoded);
    if (values.size() != 1 || values.front().size() != 1) return std::nullopt;
    const QChar digit = values.front().front();
    if (digit < QChar('1') || digit > QChar('5')) return std::nullopt;
    return digit.digitValue();
}

PageReply Html(int status, QByteArray html) { return {status, "text/html; charset=utf-8", std::move(html), {}}; }

}  // namespace

CompetitionPages::CompetitionPages(std::unique_ptr<ScoreStore> scores) : scores_(std::move(scores)) {}

PageReply CompetitionPages::Answer(const PageRequest& request) {
    // Paths compare without regard to case, as the game's links were written.
    struct Route {
        const char* Path;
        PageReply (CompetitionPages::*Serve)(const QUrlQuery&);
    };
    static constexpr Route kRoutes[] = {
        {"/", &CompetitionPages::Welcome},
        {"/top50.asp", &CompetitionPages::TopFifty},
    };
    const QString path = request.Target.path();
    for (const Route& route : kRoutes)
        if (path.compare(QLatin1String(route.Path), Qt::CaseInsensitive) == 0)
            return (this->*route.Serve)(QUrlQuery(request.Target));
    return Html(404, ProblemPage("Page not found", "There is no such page here. The score lists are below."));
}

PageReply CompetitionPages::Welcome(const QUrlQuery&) { return Html(200, WelcomePage()); }

PageReply CompetitionPages::TopFifty(const QUrlQuery& query) {
    const std::optional<int> size = SizeFromQuery(query);
    if (!size)
        return Html(400, ProblemPage("Which board size?",
                                     "This page needs a board size from 1 to 5, as in /top50.asp?size=2. "
                                     "Choose one of the sizes below."));
    QString reason;
    if (const auto best = scores_->TopFifty(*size, &reason)) return Html(200, TopFiftyPage(*size, *best));
    SayProblem("could not read the best scores: " + reason);
    return Html(503, ProblemPage("Scores unavailable", "The score list cannot be read just now. Please try again later."));
}

PageReply CompetitionPages::Refusal(int status) {
    switch (status) {
        case 405: return Html(status, ProblemPage("Not allowed", "These pages can only be read, not sent to."));
        case 413: return Html(status, ProblemPage("Nothing to send", "These pages take nothing sent with a request."));
        case 414:
            return Html(status, ProblemPage("Address too long", "No page here has an address that long."));
        case 431:
            return Html(status, ProblemPage("Request too large", "The request carried more header lines than any "
                                                                "browser needs. The score lists are below."));
        default:
            return Html(status, ProblemPage("Bad request", "The server could not read this request."));
    }
}

}  // namespace quandrelo::server
