#include "server/HttpConnection.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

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
// (414); a long block of header lines is 431.
int TooLargeStatus(const beast::flat_buffer& buffer) {
    const auto bytes = buffer.cdata();
    const std::string_view seen(static_cast<const char*>(bytes.data()), bytes.size());
    return seen.find('\n') == std::string_view::npos ? 414 : 431;
}

}  // namespace

HttpConnection::HttpConnection(asio::ip::tcp::socket socket, const PageLimits& limits, PageRoutes& routes,
                               std::function<void()> ended)
    : limits_(limits),
      routes_(routes),
      ended_(std::move(ended)),
      stream_(std::move(socket)),
      buffer_(limits.MostHeaderBytes) {}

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
        return Answer(routes_.Refusal(TooLargeStatus(buffer_)), false, After::Close);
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
    const std::string_view target = request.target();
    const PageRequest page{QUrl::fromEncoded(QByteArray(target.data(), static_cast<qsizetype>(target.size())))};
    Answer(routes_.Answer(page), head, after);
}

void HttpConnection::Answer(const PageReply& reply, bool head, After after) {
    response_ = {};
    response_.version(version_);
    response_.result(static_cast<unsigned>(reply.Status));
    response_.set(http::field::content_type, View(reply.ContentType));
    for (const auto& [name, value] : kCommonHeaders) response_.set(name, value);
    for (const auto& [name, value] : reply.Headers) response_.set(View(name), View(value));
    response_.keep_alive(after == After::KeepOpen);
    response_.content_length(static_cast<std::uint64_t>(reply.Body.size()));
    if (!head) response_.body().assign(reply.Body.constData(), static_cast<std::size_t>(reply.Body.size()));
    stream_.expires_after(limits_.Timeout);
    http::async_write(stream_, response_, [self = shared_from_this(), after](beast::error_code error, std::size_t) {
        self->OnWritten(error, after);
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
