// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

#include "online/NetworkAddress.h"

namespace quandrelo::testing {
namespace {

// Pairs a text with the family it should parse as; an empty optional means the text is not an
// address.
struct Literal {
    const char* text;
    std::optional<NetworkAddress::Family> family;  // none: not an address
};

// Host names, a three-part address, an octet of 256, empty text and a trailing colon are all
// rejected; every accepted text must print back unchanged.
TEST(NetworkAddress, onlyLiteralAddressesAreTakenAndWrittenBackAlike) {
    const Literal literals[] = {
        {"192.0.2.7", NetworkAddress::Family::IPv4},   {"127.0.0.1", NetworkAddress::Family::IPv4},
        {"2001:db8::7", NetworkAddress::Family::IPv6}, {"::1", NetworkAddress::Family::IPv6},
        {"localhost", std::nullopt},                   {"scores.example", std::nullopt},
        {"192.0.2", std::nullopt},                     {"192.0.2.256", std::nullopt},
        {"", std::nullopt},                            {"::1:", std::nullopt},
    };
    for (const Literal& literal : literals) {
        const auto address = NetworkAddress::FromLiteral(QString::fromLatin1(literal.text));
        ASSERT_EQ(address.has_value(), literal.family.has_value()) << literal.text;
        if (!address) continue;
        EXPECT_EQ(address->family(), *literal.family) << literal.text;
        // Round-tripping to the same text means each accepted literal here is already in the form
        // ToString writes.
        EXPECT_EQ(address->ToString(), QString::fromLatin1(literal.text));
    }
}

TEST(NetworkAddress, anIPv4AddressReachesAnIPv6SocketInItsMappedForm) {
    const auto address = NetworkAddress::FromLiteral(QStringLiteral("192.0.2.7"));
    // The storage is zeroed first, so any field FillSocketAddress does not write reads as zero.
    sockaddr_storage storage{};
    // Passing false asks for a plain IPv4 socket address, and the call returns sizeof(sockaddr_in)
    // as the length to use.
    ASSERT_EQ(address->FillSocketAddress(storage, 5544, false), sizeof(sockaddr_in));
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(storage);
    EXPECT_EQ(ipv4.sin_family, AF_INET);
    EXPECT_EQ(ntohs(ipv4.sin_port), 5544);
    EXPECT_EQ(ntohl(ipv4.sin_addr.s_addr), 0xC0000207u);

    // Passing true writes an IPv6 socket address for the same IPv4 address and returns
    // sizeof(sockaddr_in6).
    ASSERT_EQ(address->FillSocketAddress(storage, 5544, true), sizeof(sockaddr_in6));
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(storage);
    EXPECT_EQ(ipv6.sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(ipv6.sin6_port), 5544);
    // The IPv4-mapped form: ten zero bytes, two 0xFF bytes, and then the four IPv4 bytes.
    const uint8_t mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 0, 2, 7};
    EXPECT_EQ(std::memcmp(ipv6.sin6_addr.s6_addr, mapped, 16), 0);
}

}  // namespace
}  // namespace quandrelo::testing
