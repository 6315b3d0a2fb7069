// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/PageLimits.h"
#include "server/PageRoutes.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/string_body.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace quandrelo::server {

// One client's connection to the page server: reads a request's header
// within the limits, answers it through the routes, and keeps the connection
// for the next request or closes it. Nothing a client sends leaves it open
// and silent: a request that cannot be served is answered with its status
// and a close, and silence is ended by the timeout. The timeout runs from
// the last progress: an answer is sent a piece at a time, each piece with
// the whole timeout, so a slow download that keeps moving is never cut
// short, and one that stalls is.
class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    // `ended` runs when the connection is gone, on the page thread.
    HttpConnection(boost::asio::ip::tcp::socket socket, const PageLimits& limits, PageRoutes& routes,
                   std::function<void()> ended);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void Start();
    // Ends the connection at once, answer or not (the server is stopping).
    void Cancel();

private:
    enum class After { KeepOpen, Close };

    void ReadRequest();
    void OnHeader(boost::beast::error_code error);
    void Answer(const PageReply& reply, bool head, After after);
    template <typename Body>
    void Fill(boost::beast::http::response<Body>& message, const PageReply& reply, After after);
    template <typename Body>
    void WriteSome(std::shared_ptr<boost::beast::http::response_serializer<Body>> serializer, After after);
    void OnWritten(boost::beast::error_code error, After after);
    void CloseGently();
    void Discard();

    const PageLimits& limits_;
    PageRoutes& routes_;
    std::function<void()> ended_;
    boost::beast::tcp_stream stream_;
    boost::beast::flat_buffer buffer_;
    std::optional<boost::beast::http::request_parser<boost::beast::http::empty_body>> parser_;
    boost::beast::http::response<boost::beast::http::string_body> response_;
    boost::beast::http::response<boost::beast::http::file_body> fileResponse_;
    unsigned version_ = 11;
    std::size_t discarded_ = 0;
};

}  // namespace quandrelo::server
