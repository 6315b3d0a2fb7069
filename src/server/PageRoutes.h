// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <utility>
#include <vector>

namespace quandrelo::server {

// A request the page server has checked: GET or HEAD, no body, header within limits.
struct PageRequest {
    QUrl Target;  // path and query as sent, e.g. /top50.asp?size=2
};

struct PageReply {
    int Status = 200;
    QByteArray ContentType = "text/html; charset=utf-8";
    QByteArray Body;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;  // beyond those every answer carries
    // When set, the body is this file's bytes instead, sent from the file a
    // little at a time: a large download costs the server no more memory than a page.
    QString BodyFile = {};
};

// The site behind the page server. Called only on the page server's own
// thread, one request at a time, so an implementation needs no locking of its
// own and keeps its database connection to that thread.
class PageRoutes {
public:
    virtual ~PageRoutes() = default;
    // HEAD gets the same reply without its body.
    virtual PageReply Answer(const PageRequest& request) = 0;
    // The page for a request refused before it reached Answer: 400, 405, 413, 414 or 431,
    // or 503 for a file that could not be opened.
    virtual PageReply Refusal(int status) = 0;
};

}  // namespace quandrelo::server
