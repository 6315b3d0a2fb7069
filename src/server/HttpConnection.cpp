// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/HttpConnection.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <QFile>

#include <string_view>

namespace quandrelo::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// After the last answer the connection is closed for sending, and whatever
// the client still sends is read and dropped for a moment: closing with
// unread bytes would reset the connection and could destroy the answer
// before the client has read it.
constexpr std::chrono::milliseconds kLingerTime{2000};
constexpr std::size_t kMostDiscarded = 1 << 20;
// The system's send buffer for one connection. Left to itself it grows to
// megabytes, and a writer is woken only once half of what waits in it has
// gone: a slow reader would then show no progress for longer than the
// timeout. Half a megabyte still fills a 40 Mbit/s line 100 ms away.
constexpr int kSendBufferBytes = 512 * 1024;

// Every answer carries these: the pages run no script, load nothing from
// elsewhere and send no referrer.
constexpr std::pair<std::string_view, std::string_view> kCommonHeaders[] = {
    {"Cache-Control", "no-cache"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'"},
};

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

bool IsMalformed(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category();
}

// A request line still unended at the limit asks for an address too long
// (414); past it, the header lines are too large (431). The parser takes the
// request line off the buffer once it has read it, so the buffer alone
// cannot tell: the request line read or not is what counts.
int TooLargeStatus(const http::request_parser<http::empty_body>& parser) {
    return parser.get().method_string().empty() ? 414 : 431;
}

// HTTP/1.1 asks for exactly one Host line; HTTP/1.0 for at most one.
bool HostLinesFit(const http::request<http::empty_body>& request) {
    const std::size_t hosts = request.count(http::field::host);
    return request.version() == 10 ? hosts <= 1 : hosts == 1;
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const PageLimits& limits, PageRoutes& routes,
                               std::function<void()> ended)
    : limits_(limits),
      routes_(routes),
      ended_(std::move(ended)),
      stream_(std::move(socket)),
      buffer_(limits.MostHeaderBytes) {
    beast::error_code ignored;
    stream_.socket().set_option(asio::socket_base::send_buffer_size(kSendBufferBytes), ignored);
}

HttpConnection::~HttpConnection() { ended_(); }

void HttpConnection::Start() { ReadRequest(); }

void HttpConnection::Cancel() { stream_.close(); }

void HttpConnection::ReadRequest() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(limits_.MostHeaderBytes));
    stream_.expires_after(limits_.Timeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
}

void HttpConnection::OnHeader(beast::error_code error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return Answer(routes_.Refusal(TooLargeStatus(*parser_)), false, After::Close);
    // A body announced larger than any request may carry.
    if (error == http::error::body_limit) return Answer(routes_.Refusal(413), false, After::Close);
    // A request cut short by the client's half-close is as malformed as junk.
    if (error == http::error::partial_message || (IsMalformed(error) && error != http::error::end_of_stream))
        return Answer(routes_.Refusal(400), false, After::Close);
    // The client closed between requests, fell silent, or the connection broke.
    if (error) return;

    const auto& request = parser_->get();
    version_ = request.version() == 10 ? 10 : 11;
    const bool head = request.method() == http::verb::head;
    const bool carriesBody = !parser_->is_done();
    // A body is never read, so the connection cannot be used for another request.
    const After after = carriesBody || !request.keep_alive() ? After::Close : After::KeepOpen;
    if (request.method() != http::verb::get && !head) {
        PageReply refusal = routes_.Refusal(405);
        refusal.Headers.emplace_back("Allow", "GET, HEAD");
        return Answer(refusal, false, after);
    }
    if (carriesBody) return Answer(routes_.Refusal(413), head, after);
    if (!HostLinesFit(request)) return Answer(routes_.Refusal(400), head, After::Close);
    const std::string_view target = request.target();
    const PageRequest page{QUrl::fromEncoded(QByteArray(target.data(), static_cast<qsizetype>(target.size())))};
    Answer(routes_.Answer(page), head, after);
}

template <typename Body>
void HttpConnection::Fill(http::response<Body>& message, const PageReply& reply, After after) {
    message.version(version_);
    message.result(static_cast<unsigned>(reply.Status));
    message.set(http::field::content_type, View(reply.ContentType));
    for (const auto& [name, value] : kCommonHeaders) message.set(name, value);
    for (const auto& [name, value] : reply.Headers) message.set(View(name), View(value));
    message.keep_alive(after == After::KeepOpen);
}

void HttpConnection::Answer(const PageReply& reply, bool head, After after) {
    if (!reply.BodyFile.isEmpty()) {
        fileResponse_ = {};
        beast::error_code error;
        fileResponse_.body().open(QFile::encodeName(reply.BodyFile).constData(), beast::file_mode::scan, error);
        if (error) return Answer(routes_.Refusal(503), head, after);
        if (!head) {
            Fill(fileResponse_, reply, after);
            fileResponse_.content_length(fileResponse_.body().size());
            return WriteSome(std::make_shared<http::response_serializer<http::file_body>>(fileResponse_), after);
        }
        // HEAD: the file's length, and nothing of it.
        PageReply header = reply;
        header.BodyFile.clear();
        response_ = {};
        Fill(response_, header, after);
        response_.content_length(fileResponse_.body().size());
        fileResponse_ = {};
        return WriteSome(std::make_shared<http::response_serializer<http::string_body>>(response_), after);
    }
    response_ = {};
    Fill(response_, reply, after);
    response_.content_length(static_cast<std::uint64_t>(reply.Body.size()));
    if (!head) response_.body().assign(reply.Body.constData(), static_cast<std::size_t>(reply.Body.size()));
    WriteSome(std::make_shared<http::response_serializer<http::string_body>>(response_), after);
}

template <typename Body>
void HttpConnection::WriteSome(std::shared_ptr<http::response_serializer<Body>> serializer, After after) {
    stream_.expires_after(limits_.Timeout);
    http::async_write_some(stream_, *serializer,
                           [self = shared_from_this(), serializer, after](beast::error_code error, std::size_t) {
                               if (error || serializer->is_done()) return self->OnWritten(error, after);
                               self->WriteSome(serializer, after);
                           });
}

void HttpConnection::OnWritten(beast::error_code error, After after) {
    if (error) return;
    if (after == After::KeepOpen) return ReadRequest();
    CloseGently();
}

void HttpConnection::CloseGently() {
    beast::error_code ignored;
    stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    stream_.expires_after(std::min(kLingerTime, limits_.Timeout));
    Discard();
}

void HttpConnection::Discard() {
    // Shared by every connection: what lands here is never looked at.
    static char dropped[4096];
    stream_.async_read_some(asio::buffer(dropped), [self = shared_from_this()](beast::error_code error, std::size_t read) {
        self->discarded_ += read;
        if (!error && self->discarded_ < kMostDiscarded) self->Discard();
    });
}

}  // namespace quandrelo::server
