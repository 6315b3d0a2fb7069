// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/ClockRandom.h"
#include "platform/ProgramFolder.h"

namespace quandrelo::testing {
namespace {

// Every file name is the program folder joined to a relative name, so the
// folder ends in exactly one "/", the root folder included.
TEST(ProgramFolderTest, endsInExactlyOneSlash) {
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/opt/quandrelo")), QStringLiteral("/opt/quandrelo/"));
    EXPECT_EQ(WithTrailingSlash(QStringLiteral("/opt/quandrelo/")), QStringLiteral("/opt/quandrelo/"));
}

TEST(ClockRandomTest, givesValuesInTheUnitIntervalAndRepeatsForOneSeed) {
    ClockRandom first(42), second(42);
    for (int draw = 0; draw < 10000; ++draw) {
        const double value = first.NextUnit();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
        ASSERT_EQ(value, second.NextUnit());
    }
}

}  // namespace
}  // namespace quandrelo::testing
