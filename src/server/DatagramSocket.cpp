// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/DatagramSocket.h"

#include <arpa/inet.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quandrelo::server {

namespace {

// Reads errno at once, so callers must call it before close or any other call that could change
// errno.
QString SystemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace

// For a family other than IPv4 or IPv6, `port` is left untouched and the text is empty, so callers
// start `port` at a value of their own.
QString AddressText(const sockaddr_storage& from, uint16_t* port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (from.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(from);
        *port = ntohs(v4.sin_port);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
    } else if (from.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(from);
        *port = ntohs(v6.sin6_port);
        // An IPv4 sender on a socket for both reads as its plain IPv4 address.
        if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) ::inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
        else ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    }
    return QString::fromLatin1(text);
}

DatagramSocket::~DatagramSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool DatagramSocket::Bind(const QHostAddress& address, uint16_t port, QString* error) {
    sockaddr_storage where{};
    socklen_t length = 0;
    // Every address that is not IPv4 takes the IPv6 path.
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    if (v4) {
        auto& v4Address = reinterpret_cast<sockaddr_in&>(where);
        v4Address.sin_family = AF_INET;
        v4Address.sin_port = htons(port);
        // toIPv4Address gives host byte order, and the socket address needs network order.
        v4Address.sin_addr.s_addr = htonl(address.toIPv4Address());
        length = sizeof v4Address;
    } else {
        auto& v6Address = reinterpret_cast<sockaddr_in6&>(where);
        v6Address.sin6_family = AF_INET6;
        v6Address.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(&v6Address.sin6_addr, &bytes, sizeof bytes);
        length = sizeof v6Address;
    }
    // Non-blocking, so ReceiveMany never waits when nothing is queued; CLOEXEC keeps the
    // descriptor out of any child process.
    const int descriptor = ::socket(where.ss_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        *error = SystemError();
        return false;
    }
    const int bothFamilies = 0;
    // Only the IPv6 wildcard is opened to IPv4 senders; if the option fails, the system's default
    // for V6ONLY stays.
    if (!v4 && address.isEqual(QHostAddress::AnyIPv6, QHostAddress::TolerantConversion))
        ::setsockopt(descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &bothFamilies, sizeof bothFamilies);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&where), length) != 0) {
        *error = SystemError();
        ::close(descriptor);
        return false;
    }
    // The descriptor is kept only after bind succeeds, so a failed Bind leaves the object as it
    // was.
    descriptor_ = descriptor;
    return true;
}

// The result is not checked; the size actually granted can differ and is what ReceiveBufferBytes
// reports.
void DatagramSocket::AskForReceiveBuffer(int bytes) {
    ::setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

uint16_t DatagramSocket::Port() const {
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // Returns 0 when unbound or when getsockname fails; AddressText then extracts the port from
    // the bound address.
    if (descriptor_ < 0 || ::getsockname(descriptor_, reinterpret_cast<sockaddr*>(&bound), &length) != 0) return 0;
    uint16_t port = 0;
    AddressText(bound, &port);
    return port;
}

int DatagramSocket::ReceiveBufferBytes() const {
    int bytes = 0;
    socklen_t length = sizeof bytes;
    return ::getsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, &length) == 0 ? bytes : 0;
}

uint64_t DatagramSocket::SystemDrops() const {
    // The socket's own drop counter, readable at any time; the counter that
    // SO_RXQ_OVFL hangs on each datagram would miss the drops after the last one read.
    uint32_t memory[SK_MEMINFO_VARS] = {};
    socklen_t length = sizeof memory;
    // The system may fill fewer entries than SK_MEMINFO_VARS, so the drops entry is read only if
    // it lies inside the returned length.
    if (descriptor_ < 0 || ::getsockopt(descriptor_, SOL_SOCKET, SO_MEMINFO, memory, &length) != 0 ||
        length <= SK_MEMINFO_DROPS * sizeof(uint32_t))
        return 0;
    return memory[SK_MEMINFO_DROPS];
}

std::size_t DatagramSocket::ReceiveMany(char* buffers, std::size_t size, Datagram* datagrams, std::size_t count) {
    // The header arrays below live on the stack and hold kMostAtOnce entries, so a larger count is
    // cut to 64.
    count = std::min(count, kMostAtOnce);
    mmsghdr messages[kMostAtOnce] = {};
    iovec pieces[kMostAtOnce];
    for (std::size_t i = 0; i < count; ++i) {
        pieces[i] = {buffers + i * size, size};
        datagrams[i].From = {};
        messages[i].msg_hdr.msg_iov = &pieces[i];
        messages[i].msg_hdr.msg_iovlen = 1;
        messages[i].msg_hdr.msg_name = &datagrams[i].From;
        // namelen must be reset on every call, because recvmmsg overwrites it with the sender's
        // actual address length.
        messages[i].msg_hdr.msg_namelen = sizeof datagrams[i].From;
    }
    int read;
    do {
        // A call interrupted by a signal is retried; with nothing waiting it fails with EAGAIN,
        // which ends in a return of 0.
        read = ::recvmmsg(descriptor_, messages, static_cast<unsigned>(count), MSG_DONTWAIT, nullptr);
    } while (read < 0 && errno == EINTR);
    if (read <= 0) return 0;
    // msg_len counts only the bytes stored, so a datagram longer than `size` is reported cut at
    // `size`.
    for (int i = 0; i < read; ++i) datagrams[i].Length = messages[i].msg_len;
    return static_cast<std::size_t>(read);
}

}  // namespace quandrelo::server
