// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/NetworkAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

namespace quandrelo {

// The zeroed array matters here: an IPv4 literal fills only its first four bytes, so it compares
// equal under the defaulted == to the same address built by IPv4().
std::optional<NetworkAddress> NetworkAddress::FromLiteral(const QString& text) {
    const QByteArray ascii = text.toLatin1();
    std::array<uint8_t, 16> bytes{};
    if (inet_pton(AF_INET, ascii.constData(), bytes.data()) == 1) return NetworkAddress(Family::IPv4, bytes);
    if (inet_pton(AF_INET6, ascii.constData(), bytes.data()) == 1) return NetworkAddress(Family::IPv6, bytes);
    return std::nullopt;
}

// The twelve unused bytes stay zero for the same reason, so two equal IPv4 addresses never differ
// in bytes nobody reads.
NetworkAddress NetworkAddress::IPv4(const std::array<uint8_t, 4>& bytes) {
    std::array<uint8_t, 16> all{};
    std::copy(bytes.begin(), bytes.end(), all.begin());
    return NetworkAddress(Family::IPv4, all);
}

NetworkAddress NetworkAddress::IPv6(const std::array<uint8_t, 16>& bytes) { return NetworkAddress(Family::IPv6, bytes); }

QString NetworkAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(family_ == Family::IPv4 ? AF_INET : AF_INET6, bytes_.data(), text, sizeof text);
    return QString::fromLatin1(text);
}

unsigned NetworkAddress::FillSocketAddress(sockaddr_storage& address, uint16_t port, bool forIPv6Socket) const {
    // Zeroing first leaves every field not set below, such as the IPv6 flow label and scope, at
    // zero.
    std::memset(&address, 0, sizeof address);
    if (!forIPv6Socket) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4.sin_family = AF_INET;
        ipv4.sin_port = htons(port);
        std::memcpy(&ipv4.sin_addr, bytes_.data(), 4);
        return sizeof ipv4;
    }
    auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
    ipv6.sin6_family = AF_INET6;
    ipv6.sin6_port = htons(port);
    if (family_ == Family::IPv6) {
        std::memcpy(&ipv6.sin6_addr, bytes_.data(), 16);
    } else {
        // ::ffff:a.b.c.d
        ipv6.sin6_addr.s6_addr[10] = 0xFF;
        ipv6.sin6_addr.s6_addr[11] = 0xFF;
        std::memcpy(&ipv6.sin6_addr.s6_addr[12], bytes_.data(), 4);
    }
    // The length returned matches the structure filled, for passing beside it to the socket call.
    return sizeof ipv6;
}

}  // namespace quandrelo
