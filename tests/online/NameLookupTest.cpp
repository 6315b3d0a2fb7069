// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>
#include <QThread>

#include <algorithm>
#include <optional>

#include "online/NameLookup.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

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
    // qWaitFor keeps processing events while it waits, which lets the queued answer be delivered;
    // the wait gives up after 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000));
    EXPECT_EQ(answeredOn, QThread::currentThreadId());
    EXPECT_NE(std::find(answer->begin(), answer->end(), *NetworkAddress::FromLiteral(QStringLiteral("127.0.0.1"))),
              answer->end());

    bool failed = false;
    lookup.LookUp(QStringLiteral("no-such-server.invalid"),
                  [&](const std::vector<NetworkAddress>& addresses) { failed = addresses.empty(); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return failed; }, 60000));
}

// Once the NameLookup is destroyed, its callback must never run, even though the lookup itself was
// already under way.
TEST(NameLookup, anAnswerAfterTheLookupIsGoneIsDropped) {
    TestApplication();
    bool answered = false;
    {
        NameLookup lookup;
        lookup.LookUp(QStringLiteral("localhost"), [&](const std::vector<NetworkAddress>&) { answered = true; });
    }
    // The test waits 300 ms and expects the flag to stay false.
    EXPECT_FALSE(QTest::qWaitFor([&] { return answered; }, 300));
}

}  // namespace
}  // namespace quandrelo::testing
