// SPDX-License-Identifier: GPL-3.0-or-later
// The per-sender limit: bursts, the average, who counts as one sender, and a
// table that cannot grow without end.

#include "server/SenderLimit.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <string>

using namespace quandrelo::server;

namespace {

sockaddr_storage Address(const std::string& text) {
    sockaddr_storage from{};
    if (text.find(':') == std::string::npos) {
        auto& v4 = reinterpret_cast<sockaddr_in&>(from);
        v4.sin_family = AF_INET;
        inet_pton(AF_INET, text.c_str(), &v4.sin_addr);
    } else {
        auto& v6 = reinterpret_cast<sockaddr_in6&>(from);
        v6.sin6_family = AF_INET6;
        inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr);
    }
    return from;
}

int AdmittedOf(SenderLimit& limit, const std::string& sender, int count, int64_t nowMs,
               const std::string& player = "Player") {
    int admitted = 0;
    for (int i = 0; i < count; ++i) admitted += limit.Admit(Address(sender), player, nowMs) ? 1 : 0;
    return admitted;
}

TEST(SenderLimitTest, AllowsABurstOfTenThenOneASecond) {
    SenderLimit limit({1, 10});
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 30, 1000), 10);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 5, 1500), 0);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 5, 2000), 1);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 5, 5000), 3);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 30, 60'000), 10);
    // A steady sender at one a second is never refused.
    for (int64_t second = 61; second < 200; ++second)
        EXPECT_TRUE(limit.Admit(Address("192.0.2.1"), "Player", second * 1000));
}

TEST(SenderLimitTest, CountsAnIpv6SlashSixtyFourAndAMappedIpv4AddressAsOneSender) {
    struct Case {
        const char* First;
        const char* Second;
        bool OneSender;
    };
    for (const Case& c : {Case{"192.0.2.1", "192.0.2.2", false}, Case{"192.0.2.1", "::ffff:192.0.2.1", true},
                          Case{"2001:db8:1:2::1", "2001:db8:1:2:ffff::9", true},
                          Case{"2001:db8:1:2::1", "2001:db8:1:3::1", false},
                          // Every bit of the /64 counts, the last one of the prefix included.
                          Case{"fd00:0:0:1::1", "fd00:0:0:81::1", false}, Case{"fd00::1", "fd00:0:0:0:8000::1", true},
                          Case{"0.0.0.1", "::1", false}}) {
        SCOPED_TRACE(std::string(c.First) + " " + c.Second);
        SenderLimit limit({1, 10});
        EXPECT_EQ(AdmittedOf(limit, c.First, 10, 0), 10);
        EXPECT_EQ(AdmittedOf(limit, c.Second, 10, 0), c.OneSender ? 0 : 10);
    }
}

TEST(SenderLimitTest, ANoughtRateLiftsTheLimit) {
    SenderLimit limit({0, 10});
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 1000, 0), 1000);
}

// Players behind one address (a club behind one NAT) each have their own
// allowance; one sender changing names gains at most the address's.
TEST(SenderLimitTest, PlayersBehindOneAddressEachHaveTheirOwnAllowanceUpToTheAddresss) {
    SenderLimit limit({1, 10});
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 20, 0, "Ada"), 10);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 20, 0, "Bea"), 10);
    int byManyNames = 0;
    for (int name = 0; name < 1000; ++name) byManyNames += AdmittedOf(limit, "192.0.2.1", 1, 0, std::to_string(name));
    EXPECT_EQ(20 + byManyNames, 10 * SenderLimit::kPlayersPerAddress);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 1, 0, "Cy"), 0);
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.2", 1, 0, "Cy"), 1);
}

// A flood from forged addresses: the table stays bounded, a sender it knew
// keeps what it had spent (the flood does not refill it), and a sender that
// went quiet is forgotten once its bucket would be full again.
TEST(SenderLimitTest, KeepsTheTableOfSendersBoundedWithoutLettingAFloodResetASender) {
    SenderLimit limit({1, 10});
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 10, 0), 10);
    sockaddr_storage from = Address("10.0.0.0");
    auto& v4 = reinterpret_cast<sockaddr_in&>(from);
    for (uint32_t i = 0; i < 3 * SenderLimit::kMostSenders; ++i) {
        v4.sin_addr.s_addr = htonl(0x0A000000u + i);
        limit.Admit(from, "Flood", 500);
        ASSERT_LE(limit.SendersKnown(), SenderLimit::kMostSenders);
    }
    EXPECT_EQ(AdmittedOf(limit, "192.0.2.1", 1, 900), 0);
    limit.Admit(Address("192.0.2.1"), "Player", 60'000);
    EXPECT_EQ(limit.SendersKnown(), 2u);  // the address and its player
}

}  // namespace
