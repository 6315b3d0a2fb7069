// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>

namespace quandrelo::testing {

// A TCP client on plain sockets, for what no browser sends: junk, endless
// lines, half-closed requests, connections that say nothing at all.
class RawConnection {
public:
    // Gives up after a second when the server's backlog is full.
    explicit RawConnection(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0) return;
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            pollfd wait{fd_, POLLOUT, 0};
            int problem = 0;
            socklen_t length = sizeof problem;
            if (errno != EINPROGRESS || ::poll(&wait, 1, 1000) != 1 ||
                ::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &problem, &length) != 0 || problem != 0) {
                ::close(fd_);
                fd_ = -1;
            }
        }
    }
    ~RawConnection() {
        if (fd_ >= 0) ::close(fd_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    RawConnection(RawConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

    bool Connected() const { return fd_ >= 0; }
    // Connected, and the server has not closed its side.
    bool StillOpen() const {
        char peek;
        const ssize_t got = fd_ < 0 ? 0 : ::recv(fd_, &peek, 1, MSG_PEEK | MSG_DONTWAIT);
        return got > 0 || (got < 0 && errno == EAGAIN);
    }

    // Sends `request` (stopping early once the server answers, as the rest is
    // moot then), half-closes if asked, and reads until the server closes or
    // the deadline passes.
    struct Outcome {
        QByteArray Answer;
        bool ClosedByServer = false;
        QByteArray StatusLine() const { return Answer.left(std::max<qsizetype>(Answer.indexOf("\r\n"), 0)); }
    };
    Outcome Talk(const QByteArray& request, int deadlineMs, bool halfClose = false) {
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        qsizetype sent = 0;
        bool sending = true, shut = false;
        while (fd_ >= 0) {
            if (sending && sent == request.size()) {
                sending = false;
                if (halfClose && !shut) shut = ::shutdown(fd_, SHUT_WR) == 0;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) break;
            pollfd wait{fd_, static_cast<short>(POLLIN | (sending ? POLLOUT : 0)), 0};
            if (::poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
            if (wait.revents & (POLLIN | POLLHUP | POLLERR)) {
                char buffer[65536];
                const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
                if (got > 0) {
                    outcome.Answer.append(buffer, got);
                    sending = false;
                } else if (got == 0 || errno != EAGAIN) {
                    outcome.ClosedByServer = true;
                    break;
                }
            } else if (wait.revents & POLLOUT) {
                const qsizetype chunk = std::min<qsizetype>(request.size() - sent, 65536);
                const ssize_t put = ::send(fd_, request.constData() + sent, static_cast<size_t>(chunk), MSG_NOSIGNAL);
                if (put > 0) sent += put;
                else if (errno != EAGAIN) sending = false;
            }
        }
        return outcome;
    }

    // Sends one byte at a time, `gapMs` apart, until the server closes or the
    // deadline passes; true when the server closed.
    bool Trickle(const QByteArray& bytes, int gapMs, int deadlineMs) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        for (qsizetype i = 0; std::chrono::steady_clock::now() < deadline; i = (i + 1) % bytes.size()) {
            if (::send(fd_, bytes.constData() + i, 1, MSG_NOSIGNAL) < 0 && errno != EAGAIN) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            char ignored[4096];
            const ssize_t got = ::recv(fd_, ignored, sizeof ignored, 0);
            if (got == 0 || (got < 0 && errno != EAGAIN)) return true;
        }
        return false;
    }

    // Sends `request`, then reads at most `bytesPerSecond` through a small
    // receive buffer, as a slow line does, until the server closes or the
    // deadline passes.
    Outcome Sip(const QByteArray& request, int bytesPerSecond, int deadlineMs) {
        Outcome outcome;
        int small = 64 * 1024;
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        if (::send(fd_, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL) != request.size())
            return outcome;
        constexpr int kTicksPerSecond = 20;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
        auto next = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(1000 / kTicksPerSecond);
            for (qsizetype owed = bytesPerSecond / kTicksPerSecond; owed > 0;) {
                char buffer[16384];
                const ssize_t got = ::recv(fd_, buffer, static_cast<size_t>(std::min<qsizetype>(owed, sizeof buffer)), 0);
                if (got > 0) {
                    outcome.Answer.append(buffer, got);
                    owed -= got;
                } else if (got == 0 || errno != EAGAIN) {
                    outcome.ClosedByServer = true;
                    return outcome;
                } else {
                    break;
                }
            }
        }
        return outcome;
    }

private:
    int fd_;
};

inline QByteArray GetRequest(const QByteArray& target, const QByteArray& extra = "Connection: close\r\n") {
    return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra + "\r\n";
}

}  // namespace quandrelo::testing
