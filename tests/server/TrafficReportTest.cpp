// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that make overload visible: totals at the stop, and a change
// line only when something changed.

#include "server/TrafficReport.h"

#include <gtest/gtest.h>

using namespace quandrelo::server;

namespace {

// An unchanged copy must describe as the empty string, so no change line is written when nothing
// moved. The later numbers are differences from before: 1100 - 100 = 1000 received, 13 - 10 = 3
// for the old reason, while the new reason shows all 7.
TEST(TrafficReportTest, SaysWhatChangedByReasonAndNothingWhenNothingDid) {
    ReceiverCounts before;
    before.Received = 100;
    before.Stored = 90;
    before.Refused = 10;
    before.RefusedBy = {{"not 81 bytes long", 10}};
    before.SystemDrops = 5;

    ReceiverCounts now = before;
    EXPECT_EQ(DescribeChange(before, now), "");

    now.Received = 1100;
    now.Stored = 1080;
    now.Refused = 20;
    now.RefusedBy = {{"not 81 bytes long", 13}, {"score not ten digits", 7}};
    now.SystemDrops = 405;
    now.Waiting = 10;
    EXPECT_EQ(DescribeChange(before, now).toStdString(),
              "1000 received, 990 stored, 10 refused (3 not 81 bytes long, 7 score not ten digits), "
              "400 dropped by the system (receive buffer full), 10 waiting to be stored");
    // Totals take the counts as they stand, not as differences, and give no breakdown by reason.
    EXPECT_EQ(DescribeTotals(now).toStdString(),
              "1100 received, 1080 stored, 20 refused, 10 not stored, 405 dropped by the system");
    // Reasons keep their map order, and an empty map gives an empty string rather than a bare
    // "refused:".
    EXPECT_EQ(DescribeRefusals(now.RefusedBy).toStdString(), "refused: 13 not 81 bytes long, 7 score not ten digits");
    EXPECT_EQ(DescribeRefusals({}), "");
}

}  // namespace
