#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "online/NameLookup.h"
#include "online/NetworkAddress.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

struct Literal {
    const char* text;
    std::optional<NetworkAddress::Family> family;  // none: not an address
};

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
        EXPECT_EQ(address->ToString(), QString::fromLatin1(literal.text));
    }
}

TEST(NetworkAddress, anIPv4AddressReachesAnIPv6SocketInItsMappedForm) {
    const auto address = NetworkAddress::FromLiteral(QStringLiteral("192.0.2.7"));
    sockaddr_storage storage{};
    ASSERT_EQ(address->FillSocketAddress(storage, 5544, false), sizeof(sockaddr_in));
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(storage);
    EXPECT_EQ(ipv4.sin_family, AF_INET);
    EXPECT_EQ(ntohs(ipv4.sin_port), 5544);
    EXPECT_EQ(ntohl(ipv4.sin_addr.s_addr), 0xC0000207u);

    ASSERT_EQ(address->FillSocketAddress(storage, 5544, true), sizeof(sockaddr_in6));
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(storage);
    EXPECT_EQ(ipv6.sin6_family, AF_INET6);
    EXPECT_EQ(ntohs(ipv6.sin6_port), 5544);
    const uint8_t mapped[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 192, 0, 2, 7};
    EXPECT_EQ(std::memcmp(ipv6.sin6_addr.s6_addr, mapped, 16), 0);
}

// Runs the event loop until `done` or two seconds have passed.
template <typename Done>
void SpinUntil(Done done, int limitMs = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

TEST(NameLookup, answersOnTheAskingThreadWithTheResolversAddresses) {
    TestApplication();
    NameLookup lookup;
    std::optional<std::vector<NetworkAddress>> answer;
    Qt::HANDLE answeredOn = nullptr;
    lookup.LookUp(QStringLiteral("localhost"), [&](const std::vector<NetworkAddress>& addresses) {
        answer = addresses;
        answeredOn = QThread::currentThreadId();
    });
    EXPECT_FALSE(answer) << "the lookup must not block the caller";
    SpinUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
    EXPECT_NE(std::find(answer->begin(), answer->end(), *NetworkAddress::FromLiteral(QStringLiteral("127.0.0.1"))),
              answer->end());

    bool failed = false;
    lookup.LookUp(QStringLiteral("no-such-server.invalid"),
                  [&](const std::vector<NetworkAddress>& addresses) { failed = addresses.empty(); });
    SpinUntil([&] { return failed; }, 10000);
    EXPECT_TRUE(failed);
}

TEST(NameLookup, anAnswerAfterTheLookupIsGoneIsDropped) {
    TestApplication();
    bool answered = false;
    {
        NameLookup lookup;
        lookup.LookUp(QStringLiteral("localhost"), [&](const std::vector<NetworkAddress>&) { answered = true; });
    }
    QElapsedTimer clock;
    clock.start();
    SpinUntil([&] { return answered || clock.elapsed() > 300; });
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace quandrelo::testing
