// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/UdpDatagramSender.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quandrelo {

namespace {

// Turns the errno number into the system's message text, decoded from the local 8-bit encoding,
// for the error strings below.
QString SystemError(int number) { return QString::fromLocal8Bit(std::strerror(number)); }

// Bound to every address of one family, without SO_REUSEADDR: another
// program holding the port makes this fail instead of both receiving each
// other's traffic.
int BoundSocket(int family, uint16_t localPort, int* failure) {
    // SOCK_CLOEXEC keeps the handle from passing to any program this process goes on to exec.
    const int handle = socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (handle < 0) {
        *failure = errno;
        return -1;
    }
    sockaddr_storage address{};
    socklen_t length = 0;
    if (family == AF_INET6) {
        const int both = 0;
        // An IPv6 socket with IPV6_V6ONLY off also carries IPv4 traffic, which is what lets one
        // socket serve both families.
        setsockopt(handle, IPPROTO_IPV6, IPV6_V6ONLY, &both, sizeof both);
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6.sin6_family = AF_INET6;
        ipv6.sin6_addr = in6addr_any;
        ipv6.sin6_port = htons(localPort);
        length = sizeof ipv6;
    } else {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4.sin_family = AF_INET;
        ipv4.sin_addr.s_addr = htonl(INADDR_ANY);
        ipv4.sin_port = htons(localPort);
        length = sizeof ipv4;
    }
    // On success the caller owns the handle and must close it.
    if (bind(handle, reinterpret_cast<const sockaddr*>(&address), length) == 0) return handle;
    *failure = errno;
    close(handle);
    return -1;
}

}  // namespace

UdpDatagramSender::UdpDatagramSender(ServerAddressCache::LookupStarter lookup) : addresses_(std::move(lookup)) {}

UdpDatagramSender::~UdpDatagramSender() { Close(); }

void UdpDatagramSender::Close() {
    // boundPort_ goes back to 0 along with the handle, so the next BindTo binds afresh.
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
    boundPort_ = 0;
}

bool UdpDatagramSender::BindTo(uint16_t localPort, QString* error) {
    // The same port again reuses the open socket; a different port closes it, giving the old port
    // up, and binds anew.
    if (socket_ >= 0 && boundPort_ == localPort) return true;
    Close();
    int failure = 0;
    // One socket for both families where the system has IPv6 at all.
    socket_ = BoundSocket(AF_INET6, localPort, &failure);
    // Stays false after the IPv4 fallback, which later rules out IPv6 destinations.
    ipv6Socket_ = socket_ >= 0;
    // Only a missing IPv6 family or address leads to an IPv4 attempt; any other failure, such as
    // the port being taken, is reported as it is.
    if (socket_ < 0 && (failure == EAFNOSUPPORT || failure == EADDRNOTAVAIL))
        socket_ = BoundSocket(AF_INET, localPort, &failure);
    if (socket_ >= 0) {
        boundPort_ = localPort;
        return true;
    }
    // For example "local port 5000: Address already in use".
    if (error) *error = QStringLiteral("local port %1: %2").arg(localPort).arg(SystemError(failure));
    return false;
}

bool UdpDatagramSender::Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
                             QString* error) {
    // The host is resolved before any socket is opened, so a failed lookup binds nothing.
    const auto address = addresses_.AddressOf(host, error);
    if (!address) return false;
    if (!BindTo(localPort, error)) return false;
    // An IPv4-only socket cannot reach an IPv6 destination, so that case is refused with its own
    // message before sendto.
    if (address->family() == NetworkAddress::Family::IPv6 && !ipv6Socket_) {
        if (error) *error = QStringLiteral("%1: this system has no IPv6").arg(address->ToString());
        return false;
    }
    sockaddr_storage destination{};
    // The returned length, not the size of the storage, is what sendto is given.
    const socklen_t length = address->FillSocketAddress(destination, port, ipv6Socket_);
    // MSG_DONTWAIT keeps this call from blocking: when the send buffer is full, sendto fails and
    // the errno text is reported.
    const ssize_t written = sendto(socket_, datagram.constData(), size_t(datagram.size()), MSG_DONTWAIT,
                                   reinterpret_cast<const sockaddr*>(&destination), length);
    // Anything short of the whole datagram counts as failure: an error (negative count) gives the
    // system message, a short count its own message.
    if (written == datagram.size()) return true;
    if (error) *error = written < 0 ? SystemError(errno) : QStringLiteral("the datagram was cut short");
    return false;
}

}  // namespace quandrelo
