#include "server/PageServer.h"

#include "server/Pages.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

#include <optional>

namespace quandrelo::server {

namespace {

using Status = QHttpServerResponder::StatusCode;

struct Page {
    Status Code;
    QByteArray Html;
};

// The size as the game writes it: one digit, 1 to 5, and nothing else.
std::optional<int> SizeFromQuery(const QUrlQuery& query) {
    const QStringList values = query.allQueryItemValues("size", QUrl::FullyDecoded);
    if (values.size() != 1 || values.front().size() != 1) return std::nullopt;
    const QChar digit = values.front().front();
    if (digit < QChar('1') || digit > QChar('5')) return std::nullopt;
    return digit.digitValue();
}

}  // namespace

PageServer::PageServer(ScoreStore& store, QObject* parent) : QAbstractHttpServer(parent), store_(store) {}

bool PageServer::Listen(const QHostAddress& address, uint16_t port, QString* error) {
    auto* listener = new QTcpServer(this);
    if (!listener->listen(address, port)) {
        *error = listener->errorString();
        delete listener;
        return false;
    }
    listener_ = listener;
    bind(listener_);
    return true;
}

uint16_t PageServer::Port() const { return listener_ ? listener_->serverPort() : 0; }

bool PageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const auto method = request.method();
    const bool head = method == QHttpServerRequest::Method::Head;
    Page page;
    if (method != QHttpServerRequest::Method::Get && !head) {
        page = {Status::MethodNotAllowed,
                ProblemPage("Not allowed", "These pages can only be read, not sent to.")};
    } else if (const QString path = request.url().path(); path == "/") {
        page = {Status::Ok, WelcomePage()};
    } else if (path.compare("/top50.asp", Qt::CaseInsensitive) == 0) {
        const std::optional<int> size = SizeFromQuery(request.query());
        QString reason;
        if (!size) {
            page = {Status::BadRequest,
                    ProblemPage("Which board size?",
                                "This page needs a board size from 1 to 5, as in /top50.asp?size=2. "
                                "Choose one of the sizes below.")};
        } else if (const auto best = store_.TopFifty(*size, &reason)) {
            page = {Status::Ok, TopFiftyPage(*size, *best)};
        } else {
            qWarning("quandrelo-server: could not read the best scores: %s", qUtf8Printable(reason));
            page = {Status::ServiceUnavailable,
                    ProblemPage("Scores unavailable", "The score list cannot be read just now. Please try again later.")};
        }
    } else {
        page = {Status::NotFound,
                ProblemPage("Page not found", "There is no such page here. The score lists are below.")};
    }

    auto responder = makeResponder(request, socket);
    responder.writeStatusLine(page.Code);
    responder.writeHeaders({
        {"Content-Type", "text/html; charset=utf-8"},
        {"Content-Length", QByteArray::number(page.Html.size())},
        {"Cache-Control", "no-cache"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'"},
    });
    if (page.Code == Status::MethodNotAllowed) responder.writeHeader("Allow", "GET, HEAD");
    responder.writeBody(head ? QByteArray() : page.Html);
    return true;
}

void PageServer::missingHandler(const QHttpServerRequest&, QTcpSocket*) {}

}  // namespace quandrelo::server
