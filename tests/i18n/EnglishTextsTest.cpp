// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFile>

#include "app/RefusalWording.h"
#include "i18n/EveryWindow.h"
#include "platform/QtMessageBoxes.h"
#include "solve/RefusalText.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// english-windows.txt holds every caption, title, label and button of every
// window as the game has always shown them. With QUANDRELO_WRITE_ENGLISH_TEXTS
// set, the test writes the file from the windows instead (to take in a text
// that was changed on purpose).
TEST(EnglishTextsTest, everyWindowShowsTheEnglishItAlwaysHas) {
    TestApplication();
    EveryWindow every;
    QStringList shown;
    for (EveryWindow::Window& window : every.Make())
        // One line each: a line break within a text is written as "\n".
        for (QString text : TextsOf(window.name, *window.widget)) shown << text.replace(u'\n', QStringLiteral("\\n"));

    QFile file(QStringLiteral(QUANDRELO_ENGLISH_TEXTS));
    if (qEnvironmentVariableIsSet("QUANDRELO_WRITE_ENGLISH_TEXTS")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(shown.join(u'\n').toUtf8() + '\n');
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Line by line, so a failure names the text that changed.
    for (qsizetype line = 0; line < std::max(shown.size(), expected.size()); ++line)
        EXPECT_EQ(shown.value(line).toStdString(), expected.value(line).toStdString()) << "line " << line + 1;
}

TEST(EnglishTextsTest, theRulesMessagesReadAsTheyAlwaysHave) {
    const struct {
        RulesMessage message;
        const char* text;
        const char* title;
    } cases[] = {
        {{RulesMessage::Kind::ResolutionTooLow},
         "Your current resolution is not big enough to play on this size.  Would you like to go to your display "
         "control panel now?",
         "Display resolution not high enough!"},
        {{RulesMessage::Kind::GameOverStepFailed, GameOverStep::ShowingResults, "no window"},
         "Something went wrong while showing the results: no window.",
         ""},
        {{RulesMessage::Kind::GameOverStepFailed, GameOverStep::PlacingHighScore, ""},
         "Something went wrong while placing the high score: an unknown error.",
         ""},
        {{RulesMessage::Kind::GameOverStepFailed, GameOverStep::SwitchingCompetitionOff, "x"},
         "Something went wrong while switching online competition off: x.",
         ""},
    };
    for (const auto& c : cases) {
        const auto [text, title] = QtMessageBoxes::Wording(c.message);
        EXPECT_EQ(text.toStdString(), c.text);
        EXPECT_EQ(title.toStdString(), c.title);
    }
}

// The windows and the command-line analyser word a refusal alike in English;
// the analyser's wording is the one the game has always had.
TEST(EnglishTextsTest, aRefusalReadsTheSameInTheWindowsAsOnTheCommandLine) {
    using enum RefusalReason;
    const Refusal cases[] = {
        Refusal::Because(CodeEmpty).WithExample("M4-7XK2-91Q2"),
        Refusal::Because(CodeSizeLetter),
        Refusal::Because(CodeBlockTypes),
        Refusal::Because(CodeNoSuchDay).Quoting("2026-02-30"),
        Refusal::Because(CodeStrayCharacter).Quoting("\xc3\xa9"),
        Refusal::Because(CodeLength).WithExample("M4-7XK2-91Q2"),
        Refusal::Because(CodeTypo),
        Refusal::Because(RecordTooLong).OfLength(1, 8192),
        Refusal::Because(RecordTooLong).OfLength(1048589, 8192),
        Refusal::Because(RecordWithoutTurns).WithExample("M4-7XK2-91Q2:5B5A"),
        Refusal::Because(RecordStrayCharacter).Quoting("#").AtTurn(2),
        Refusal::Because(RecordCutOff).AtTurn(1),
        Refusal::Because(UnplayableCode),
        Refusal::Because(TurnAfterTheEnd).AtTurn(40).AtCell(1, 8),
        Refusal::Because(TurnAfterTheEnd).AtTurn(41),
        Refusal::Because(TurnOffTheBoard).AtTurn(1).AtCell(13, 1),
        Refusal::Because(TurnOnEmptyCell).AtTurn(2).AtCell(1, 1),
        Refusal::Because(TurnOnLoneBlock).AtTurn(4).AtCell(3, 5),
    };
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(static_cast<int>(refusal.Reason));
        EXPECT_EQ(RefusalWording(refusal).toStdString(), solve::RefusalText(refusal));
    }
    EXPECT_EQ(solve::RefusalText(Refusal::Because(TurnOffTheBoard).AtTurn(1).AtCell(13, 1)),
              "Turn 1 (column 13, row 1): the cell is off the board.");
    EXPECT_TRUE(RefusalWording({}).isEmpty());
}

}  // namespace
}  // namespace quandrelo::testing
