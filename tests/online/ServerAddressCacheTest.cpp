// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTimer>

#include "online/ServerAddressCache.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

using namespace std::chrono_literals;

// A name server the test answers by hand, or never.
struct ScriptedLookups {
    // Each lookup records the host it was asked for and keeps only the latest answer callback.
    // Nothing resolves until Answer is called, so a test decides whether the name server answers,
    // and when.
    ServerAddressCache::LookupStarter Starter() {
        return [this](const QString& host, std::function<void(const std::vector<NetworkAddress>&)> answer) {
            asked.push_back(host);
            pending = std::move(answer);
        };
    }
    // The callback is moved out and pending cleared before it runs. A second Answer with nothing
    // pending does nothing, and a callback that starts a new lookup keeps its new pending answer.
    void Answer(const std::vector<NetworkAddress>& addresses) {
        auto answer = std::move(pending);
        pending = {};
        if (answer) answer(addresses);
    }
    std::vector<QString> asked;
    std::function<void(const std::vector<NetworkAddress>&)> pending;
};

// Dereferences the optional from FromLiteral, so only valid address literals may be passed.
NetworkAddress Address(const char* literal) { return *NetworkAddress::FromLiteral(QString::fromLatin1(literal)); }
NetworkAddress Server() { return Address("192.0.2.7"); }

TEST(ServerAddressCache, aNameResolvedAheadIsUsedWithoutAskingAgain) {
    TestApplication();
    ScriptedLookups lookups;
    // The 50 ms bound is how long AddressOf may wait for an unanswered lookup.
    ServerAddressCache cache(lookups.Starter(), 50ms);
    cache.ResolveAhead(QStringLiteral("scores.example"));
    cache.ResolveAhead(QStringLiteral("scores.example"));  // already under way
    lookups.Answer({Address("2001:db8::7"), Server()});

    QString error;
    // The answer lists the IPv6 address first, yet the IPv4 one is expected.
    EXPECT_EQ(cache.AddressOf(QStringLiteral("scores.example"), &error), Server()) << "IPv4 first";
    EXPECT_EQ(cache.AddressOf(QStringLiteral("scores.example"), &error), Server());
    // One lookup in all proves that neither the repeated ResolveAhead nor the two AddressOf calls
    // started another.
    EXPECT_EQ(lookups.asked.size(), 1u);
}

TEST(ServerAddressCache, aNameServerThatNeverAnswersFailsWithinTheBound) {
    TestApplication();
    ScriptedLookups lookups;
    ServerAddressCache cache(lookups.Starter(), 50ms);
    QString error;
    // No answer arrives within 50 ms, so AddressOf returns an empty result and fills the error
    // text.
    EXPECT_FALSE(cache.AddressOf(QStringLiteral("slow.example"), &error));
    EXPECT_EQ(error, QStringLiteral("the name \"slow.example\" did not resolve in time"));

    // The late answer is kept for the next game's end.
    lookups.Answer({Server()});
    // The answer that came after the timeout is returned here without a second lookup, as the
    // asked count of 1 on the next line shows.
    EXPECT_EQ(cache.AddressOf(QStringLiteral("slow.example"), &error), Server());
    EXPECT_EQ(lookups.asked.size(), 1u);
}

TEST(ServerAddressCache, anAnswerDuringTheWaitIsTaken) {
    TestApplication();
    ScriptedLookups lookups;
    ServerAddressCache cache(lookups.Starter(), 5s);
    // The 10 ms timer can only fire if AddressOf runs the event loop while it waits within its 5 s
    // bound.
    QTimer::singleShot(10, [&] { lookups.Answer({Server()}); });
    QString error;
    EXPECT_EQ(cache.AddressOf(QStringLiteral("scores.example"), &error), Server());
}

TEST(ServerAddressCache, aChangedNameIsLookedUpAfreshAndLiteralAddressesNever) {
    TestApplication();
    ScriptedLookups lookups;
    ServerAddressCache cache(lookups.Starter(), 50ms);
    cache.ResolveAhead(QStringLiteral("old.example"));
    lookups.Answer({Server()});
    QString error;
    // The cached answer for old.example must not be returned for a different name; the new lookup
    // times out.
    EXPECT_FALSE(cache.AddressOf(QStringLiteral("new.example"), &error)) << "never the old name's address";
    // An empty address list is a finished lookup, not a pending one, so the error changes to "does
    // not resolve".
    lookups.Answer({});
    EXPECT_FALSE(cache.AddressOf(QStringLiteral("new.example"), &error));
    EXPECT_EQ(error, QStringLiteral("the name \"new.example\" does not resolve"));

    // A literal address is returned directly: asked still holds only the two names.
    EXPECT_EQ(cache.AddressOf(QStringLiteral("::1"), &error), Address("::1"));
    EXPECT_EQ(lookups.asked, (std::vector<QString>{"old.example", "new.example"}));
}

TEST(ServerAddressCache, anAnswerAfterTheCacheIsGoneIsDropped) {
    TestApplication();
    ScriptedLookups lookups;
    {
        ServerAddressCache cache(lookups.Starter(), 50ms);
        cache.ResolveAhead(QStringLiteral("scores.example"));
    }
    // The cache's answer callback outlives the cache here.
    lookups.Answer({Server()});  // must not touch the destroyed cache
    SUCCEED();
}

}  // namespace
}  // namespace quandrelo::testing
