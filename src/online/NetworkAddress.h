// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct sockaddr_storage;

namespace quandrelo {

// An IPv4 or IPv6 address, without a port: where a datagram goes.
class NetworkAddress {
public:
    enum class Family { IPv4, IPv6 };

    // "192.0.2.7" or "2001:db8::7"; nothing for anything else, names included.
    static std::optional<NetworkAddress> FromLiteral(const QString& text);
    // The 4 or 16 bytes of an address in network order.
    static NetworkAddress IPv4(const std::array<uint8_t, 4>& bytes);
    static NetworkAddress IPv6(const std::array<uint8_t, 16>& bytes);

    Family family() const { return family_; }
    QString ToString() const;

    // The socket address of `port` at this address; returns its length. An
    // IPv4 address given to an IPv6 socket is written in its IPv4-mapped form.
    // An IPv6 address has no form for an IPv4 socket: check family() first.
    unsigned FillSocketAddress(sockaddr_storage& address, uint16_t port, bool forIPv6Socket) const;

    friend bool operator==(const NetworkAddress&, const NetworkAddress&) = default;

private:
    NetworkAddress(Family family, const std::array<uint8_t, 16>& bytes) : family_(family), bytes_(bytes) {}

    Family family_;
    std::array<uint8_t, 16> bytes_;  // an IPv4 address uses the first four
};

}  // namespace quandrelo
