// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "records/StatisticsFormat.h"
#include "records/StatisticsWindow.h"
#include "support/RecordingPorts.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// One parameter case: a fraction and the text each of the three formatters must give for it, as a
// percentage, as tenths and as a whole number.
struct Quotient {
    int64_t numerator, denominator;
    const char* percent;
    const char* tenths;
    const char* whole;
};

// Names each case by its fraction in the test list, e.g. "-5/2".
void PrintTo(const Quotient& q, std::ostream* out) { *out << q.numerator << "/" << q.denominator; }

class StatisticsQuotients : public ::testing::TestWithParam<Quotient> {};

// Percent and tenths round to the nearest tenth with halves away from zero, while the whole
// quotient is floored. For 7/2 the whole number is 3, and for -5/2 it is -3.
TEST_P(StatisticsQuotients, showTheNearestTenthAndTheWholeNumberBelow) {
    const Quotient& q = GetParam();
    EXPECT_EQ(FormatPercent(q.numerator, q.denominator), q.percent);
    EXPECT_EQ(FormatTenths(q.numerator, q.denominator), q.tenths);
    EXPECT_EQ(FormatWholeQuotient(q.numerator, q.denominator), q.whole);
}

// The last case needs the percentage to be worked out beyond 32 bits: 2147483647 × 100 is
// 214748364700.
INSTANTIATE_TEST_SUITE_P(
    Statistics, StatisticsQuotients,
    ::testing::Values(Quotient{2, 3, "66.7%", "0.7", "0"},          // two of three games
                      Quotient{-5, 2, "-250.0%", "-2.5", "-3"},     // taken down, not towards zero
                      Quotient{7, 2, "350.0%", "3.5", "3"},
                      Quotient{0, 0, "0.0%", "0.0", "0"},           // zero divisors show zero
                      Quotient{12, 0, "0.0%", "0.0", "0"},
                      Quotient{1, 8, "12.5%", "0.1", "0"},          // 0.125: the half goes up
                      Quotient{1, 20, "5.0%", "0.1", "0"},          // 0.05 exactly, not 0.04999... of a double
                      Quotient{3, 20, "15.0%", "0.2", "0"},         // 0.15
                      Quotient{-1, 20, "-5.0%", "-0.1", "-1"},      // halves away from zero both ways
                      Quotient{-1, 30, "-3.3%", "0.0", "-1"},       // no "-0.0"
                      Quotient{2147483647, 1, "214748364700.0%", "2147483647.0", "2147483647"}));

// The statistics window over the records, with its Reset question answered
// through the message port.
struct StatisticsFixture {
    // Wires the Reset button's question to the fake message port. It then clears the recorded
    // events, so each test sees only the events its own actions cause.
    StatisticsFixture() {
        ResetCountersOnRequest(window, counters, records.state, records.fake);
        records.fake.events.clear();
    }
    // Looks the label up by its object name and returns its current text. It dereferences the
    // result without checking, so the label must exist.
    QString Shown(const char* label) { return window.findChild<QLabel*>(label)->text(); }
    void PressReset() { window.findChild<QPushButton*>("cmdReset")->click(); }

    // Members are initialised in declaration order. This comma expression therefore sets up the
    // test application before the window below is built.
    bool applicationReady = (TestApplication(), true);  // before any widget
    GameFixture records;
    // A reference into the records, so the window, the reset handler and the test all work on one
    // set of counters.
    LifetimeCounters& counters = records.counters;
    StatisticsWindow window{counters, records.fake};
};

TEST(Statistics, allZeroCountersShowZeroEverywhere) {
    StatisticsFixture f;
    f.window.show();
    EXPECT_EQ(f.window.windowTitle(), "Quandrelo Statistics");
    for (const char* label : {"lblGamesStarted", "lblGamesFinished", "lblGamesWon", "lblGamesLost", "lblBlocksCleared",
                              "lblTimesCleared", "lblLongStreak", "lblBlocksLeft", "lblTotalScore", "lblAverageGame"})
        EXPECT_EQ(f.Shown(label), "0") << label;
    EXPECT_EQ(f.Shown("lblStartFinish"), "0.0%");
    EXPECT_EQ(f.Shown("lblWinLoss"), "0.0%");
    EXPECT_EQ(f.Shown("lblAverageStreak"), "0.0");
    EXPECT_EQ(f.Shown("lblAverageLeft"), "0.0");
    // The caption label is looked up under its odd name, lblb22.
    EXPECT_EQ(f.Shown("lblb22"), "Average Left");
    EXPECT_EQ(f.window.findChild<QLabel*>("picBlocks")->pixmap().size(), QSize(300, 30));
}

// Not flat and with no style sheet, so both buttons are drawn by the platform's own style.
TEST(Statistics, resetAndCloseAreTheDesktopsOwnButtons) {
    StatisticsFixture f;
    for (const char* name : {"cmdReset", "cmdClose"}) {
        const auto* button = f.window.findChild<QPushButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isFlat()) << name;
        EXPECT_TRUE(button->styleSheet().isEmpty()) << name;
    }
}

TEST(Statistics, everyFigureComesFromItsCounters) {
    StatisticsFixture f;
    // In field order these are started, finished, won, blocks cleared, times cleared, longest
    // streak, blocks left and total score, as the expectations below bear out.
    f.counters = {3, 2, 1, 41, 20, 9, 7, -5};
    // A second window is built after the counters are set, so its labels are filled from these
    // values. The fixture's window was built while the counters were zero.
    StatisticsWindow window(f.counters, f.records.fake);
    const auto shown = [&](const char* label) { return window.findChild<QLabel*>(label)->text(); };
    EXPECT_EQ(shown("lblGamesStarted"), "3");
    EXPECT_EQ(shown("lblGamesFinished"), "2");
    EXPECT_EQ(shown("lblGamesWon"), "1");
    // Lost is shown as finished minus won: 2 − 1 is 1.
    EXPECT_EQ(shown("lblGamesLost"), "1");
    EXPECT_EQ(shown("lblStartFinish"), "66.7%");
    EXPECT_EQ(shown("lblWinLoss"), "50.0%");
    EXPECT_EQ(shown("lblTotalScore"), "-5");
    // -5 spread over 2 finished games is floored to -3, not truncated to -2.
    EXPECT_EQ(shown("lblAverageGame"), "-3");
    EXPECT_EQ(shown("lblBlocksCleared"), "41");
    EXPECT_EQ(shown("lblTimesCleared"), "20");
    // 41 blocks over 20 clears is 2.05, which rounds up to 2.1.
    EXPECT_EQ(shown("lblAverageStreak"), "2.1");  // 2.05 exactly
    EXPECT_EQ(shown("lblLongStreak"), "9");
    EXPECT_EQ(shown("lblBlocksLeft"), "7");
    // 7 blocks left over 2 finished games is 3.5.
    EXPECT_EQ(shown("lblAverageLeft"), "3.5");
}

TEST(Statistics, resetAnsweredNoChangesNothingAndSavesNothing) {
    StatisticsFixture f;
    f.counters = {3, 2, 1, 41, 20, 9, 7, -5};
    const LifetimeCounters before = f.counters;
    f.records.fake.messageAnswer = MessageAnswer::No;
    f.PressReset();
    EXPECT_EQ(f.counters, before);
    // Only the question is recorded. A "No" answer leads to no "save" event.
    EXPECT_EQ(f.records.fake.events, std::vector<std::string>{"message:Reset Stats?"});
    EXPECT_EQ(f.records.fake.messages, std::vector<std::string>{"Are you sure you want to reset your statistics??"});
}

TEST(Statistics, resetAnsweredYesClearsTheCountersButNotTheHighScores) {
    // The case is run both with a game in progress and without one, because the reset treats the
    // two differently.
    for (const bool playing : {true, false}) {
        StatisticsFixture f;
        f.records.state.GameInProgress = playing;
        // A high score is seeded to show that the reset leaves the high-score table alone.
        f.records.highScores.At(1, 3) = {"kept", 5000, ""};
        f.counters = {3, 2, 1, 41, 20, 9, 7, -5};
        f.records.fake.messageAnswer = MessageAnswer::Yes;
        f.window.show();
        f.PressReset();

        // Default counters with only GamesStarted set. A game in progress counts as started again
        // once the counters are cleared.
        LifetimeCounters expected;
        expected.GamesStarted = playing ? 1 : 0;
        EXPECT_EQ(f.counters, expected);
        EXPECT_EQ(f.records.highScores.At(1, 3), (HighScoreEntry{"kept", 5000, ""}));
        // The question comes first and a single save follows it.
        EXPECT_EQ(f.records.fake.events, (std::vector<std::string>{"message:Reset Stats?", "save"}));
        EXPECT_EQ(f.Shown("lblGamesStarted"), playing ? "1" : "0");
        EXPECT_EQ(f.Shown("lblTotalScore"), "0");
        // Answering the question does not close the window.
        EXPECT_TRUE(f.window.isVisible());
    }
}

}  // namespace
}  // namespace quandrelo::testing
