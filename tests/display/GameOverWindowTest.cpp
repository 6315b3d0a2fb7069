// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <optional>

#include "look/DialogLook.h"
#include "display/GameOverWindow.h"
#include "support/ModalDriver.h"
#include "support/RecordingPorts.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

using testing::RecordingPorts;

// Builds the shared test application before any dialog. `fake` records the sounds the windows
// play.
class GameOverWindowTest : public ::testing::Test {
protected:
    GameOverWindowTest() { testing::TestApplication(); }

    // Looks a label up by object name and returns nullptr when there is none.
    static QLabel* Label(const QDialog& dialog, const char* name) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name));
    }
    static std::string Text(const QDialog& dialog, const char* name) {
        const QLabel* label = Label(dialog, name);
        // A missing label yields a "<missing name>" text, so the comparison fails readably instead
        // of crashing.
        return label ? label->text().toStdString() : "<missing " + std::string(name) + ">";
    }
    static QColor Colour(const QDialog& dialog, const char* name) {
        // Dereferences the label, so callers must only pass names that exist.
        return Label(dialog, name)->palette().color(QPalette::WindowText);
    }

    RecordingPorts fake;
};

// Notes as the program would give them when a game ends.
struct FixedNotes final : ResultsNotesSource {
    ResultsNotes notes;
    // Hands back whatever `notes` holds. It is default-constructed unless a test sets it.
    ResultsNotes NotesForResults() override { return notes; }
};

struct Expected {
    const char* name;
    const char* text;
    // A colour packed as BGR, compared after FromBgr converts it.
    unsigned colour;
};

TEST_F(GameOverWindowTest, ACompleteMediumGameShowsItsFigures) {
    // Medium, 4 types, complete with 2 one-bombs left and 15000 points from clearing.
    GameOverDialog dialog(fake);
    dialog.ShowFigures(ComputeResult(true, 0, 2, 4, 18, 12, 15000, 2));

    // Total 22000 = 15000 from clearing + 3000 complete bonus + 2 one-bombs × 2000. Blocks cleared
    // are 216 = 18 × 12 with 0 left, so the -20 penalty adds 0.
    const Expected rows[] = {
        {"Label2", "Game Results:", kDarkRed},
        {"lblComplete", "Quandrelo Complete!", kGreen},
        {"lblScoreDef5", "Points", kDarkRed},
        {"lblScoreDef0", "Blocks Cleared:", kWhite},
        {"lblCleared", "216", kWhite},
        {"Label1", "---->", kGreen},
        {"lblClearedPoints", "15000", kGreen},
        {"lblScoreDef1", "Blocks Remaining:", kWhite},
        {"lblRemaining", "0", kWhite},
        {"Label3", "X -20", kDarkRed},
        {"lblRemainingPoints", "0", kDarkRed},
        {"lblScoreDef2", "Complete Bonus:", kWhite},
        {"lblWinBonusf", "3000", kWhite},
        {"lblWinBonus", "YES", kGreen},
        {"lblBonusPoints", "3000", kGreen},
        {"lblScoreDef3", "Remaining One Bombs:", kWhite},
        {"lblOneBombs", "2", kWhite},
        {"Label4", "X 2000", kGreen},
        {"lblOneBombPoints", "4000", kGreen},
        {"lblScoreDef4", "Total:", kDarkRed},
        {"lblTotal", "22000", kWhite},
    };
    for (const Expected& row : rows) {
        EXPECT_EQ(Text(dialog, row.name), row.text) << row.name;
        EXPECT_EQ(Colour(dialog, row.name), FromBgr(row.colour)) << row.name;
    }
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Game Results"));
    EXPECT_EQ(dialog.size(), QSize(388, 221));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("cmdNewGame"))->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("&OK"));
}

TEST_F(GameOverWindowTest, AnIncompleteSmallGameShowsThePenaltyAndNoBonus) {
    // Small, 3 types, 5 blocks left, 800 points from clearing.
    GameOverDialog dialog(fake);
    dialog.ShowFigures(ComputeResult(false, 5, 1, 3, 12, 8, 800, 0));

    // Blocks cleared are 91 = 12 × 8 - 5. The penalty is 5 × -20 = -100, no bonus is paid, there
    // are no one-bombs, and the total is 800 - 100 = 700.
    const Expected rows[] = {
        {"lblComplete", "Quandrelo Incomplete!", kDarkRed},
        {"lblCleared", "91", kWhite},
        {"lblRemaining", "5", kWhite},
        {"lblRemainingPoints", "-100", kDarkRed},
        {"lblWinBonusf", "500", kWhite},
        {"lblWinBonus", "NO", kDarkRed},
        {"lblBonusPoints", "0", kGreen},
        {"lblOneBombs", "0", kWhite},
        {"Label4", "X 500", kGreen},
        {"lblOneBombPoints", "0", kGreen},
        {"lblTotal", "700", kWhite},
    };
    for (const Expected& row : rows) {
        EXPECT_EQ(Text(dialog, row.name), row.text) << row.name;
        EXPECT_EQ(Colour(dialog, row.name), FromBgr(row.colour)) << row.name;
    }
}

TEST_F(GameOverWindowTest, LabelsUseTheGameFontAndTheTotalRowIsLarger) {
    GameOverDialog dialog(fake);
    // Figure rows use 12 points. Only the total row and its caption use 14.25.
    EXPECT_DOUBLE_EQ(Label(dialog, "lblCleared")->font().pointSizeF(), 12);
    EXPECT_DOUBLE_EQ(Label(dialog, "lblTotal")->font().pointSizeF(), 14.25);
    EXPECT_DOUBLE_EQ(Label(dialog, "lblScoreDef4")->font().pointSizeF(), 14.25);
    EXPECT_TRUE(Label(dialog, "lblTotal")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(Label(dialog, "Label2")->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Label(dialog, "lblScoreDef0")->alignment() & Qt::AlignLeft);
}

TEST_F(GameOverWindowTest, ANegativeTotalKeepsItsMinusSign) {
    GameOverDialog dialog(fake);
    // 60 blocks left give 60 × -20 = -1200, and 150 - 1200 = -1050. Both values keep their sign.
    dialog.ShowFigures(ComputeResult(false, 60, 1, 3, 12, 8, 150, 0));
    EXPECT_EQ(Text(dialog, "lblRemainingPoints"), "-1200");
    EXPECT_EQ(Text(dialog, "lblTotal"), "-1050");
}

TEST_F(GameOverWindowTest, NewGameIsHiddenWhenTheTotalEntersTheHighScores) {
    GameResult result = ComputeResult(true, 0, 2, 4, 18, 12, 15000, 2);
    result.NewGameOffered = false;
    GameOverDialog dialog(fake);
    dialog.ShowFigures(result);
    // isVisibleTo checks against the dialog, so the dialog itself need not be on screen.
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("cmdNewGame"))->isVisibleTo(&dialog));
}

TEST_F(GameOverWindowTest, ActivationPlaysWinOrLose) {
    for (const bool complete : {true, false}) {
        // Cleared per pass so the second dialog's sounds are counted alone.
        fake.events.clear();
        GameOverDialog dialog(fake);
        dialog.ShowFigures(ComputeResult(complete, complete ? 0 : 5, 1, 3, 12, 8, 800, 0));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&dialog, &activate);
        QApplication::sendEvent(&dialog, &activate);
        const std::string sound = complete ? "sound:win" : "sound:lose";
        // Two activations give two sounds, so each WindowActivate plays the sound again.
        EXPECT_EQ(fake.events, (std::vector<std::string>{sound, sound}));
    }
}

// Presses a button of the modal results window once it is up.
using testing::WhenModalOpens;

// Must be registered before ShowResults, which blocks in the modal window until a button closes
// it. When given, `wasShown` proves the callback actually ran.
void PressWhenShown(QObject& owner, const char* buttonName, bool* wasShown = nullptr) {
    WhenModalOpens(owner, QStringLiteral("frmGameOver"), [buttonName, wasShown](QDialog& results) {
        if (wasShown) *wasShown = true;
        results.findChild<QPushButton*>(QString::fromLatin1(buttonName))->click();
    });
}

TEST_F(GameOverWindowTest, NewGameStartsTheNextGameBeforeTheWindowCloses) {
    bool openDuringNewGame = false;
    FixedNotes notes;
    GameOverWindow window(fake, notes, nullptr);
    QObject::connect(&window, &GameOverWindow::NewGameRequested,
                     [&] { openDuringNewGame = QApplication::activeModalWidget() != nullptr; });
    bool shown = false;
    PressWhenShown(window, "cmdNewGame", &shown);

    window.ShowResults(ComputeResult(true, 0, 2, 4, 18, 12, 15000, 2));

    EXPECT_TRUE(shown);
    EXPECT_TRUE(openDuringNewGame);
    // Once ShowResults returns, no modal window is left.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GameOverWindowTest, OkClosesWithoutANewGame) {
    int newGames = 0;
    FixedNotes notes;
    GameOverWindow window(fake, notes, nullptr);
    QObject::connect(&window, &GameOverWindow::NewGameRequested, [&] { ++newGames; });
    PressWhenShown(window, "cmdOK");
    window.ShowResults(ComputeResult(false, 5, 1, 3, 12, 8, 800, 0));
    EXPECT_EQ(newGames, 0);
    EXPECT_EQ(fake.Count("sound:lose"), 1);  // played when it opened
}

// Passes total + 5 × 20 as clearing points, so the 5 blocks left take the total back to `total`.
// For example, Finished(700, …) gives 800 - 100 = 700.
GameResult Finished(int32_t total, bool assisted, bool watched) {
    GameResult result = ComputeResult(false, 5, 1, 3, 12, 8, total + 5 * 20, 0);
    result.Assisted = assisted;
    result.Watched = watched;
    return result;
}

TEST_F(GameOverWindowTest, NotesBelowTheFiguresSayHowTheGameWasPlayedAndHowItComparesWithTheBestLine) {
    struct Case {
        const char* what;
        GameResult result;
        std::optional<int32_t> best;
        const char* helped;    // nullptr: no such line
        const char* bestLine;  // nullptr: no such line
    };
    // The best line is beaten only by a strictly higher total (950 > 900; 900 = 900 is not). A
    // watched game shows no best-line note even with a best value. The Watch button exists
    // whenever a best value is given.
    const Case cases[] = {
        {"plain, no search", Finished(700, false, false), std::nullopt, nullptr, nullptr},
        {"plain, behind the line", Finished(700, false, false), 900, nullptr, "Best line found: 900"},
        {"plain, ahead of the line", Finished(950, false, false), 900, nullptr, "Best line found: 900. You beat it!"},
        {"equal is not beating", Finished(900, false, false), 900, nullptr, "Best line found: 900"},
        {"assisted", Finished(700, true, false), 900,
         "Assisted: it enters no high-score table and is not sent.", "Best line found: 900"},
        {"watched", Finished(900, false, true), 900, "A watched game: it scores nothing and counts nothing.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameOverDialog dialog(fake);
        dialog.ShowFigures(c.result);
        // Height and figure geometry are taken before ShowNotes, so the check below shows the
        // notes were added underneath without moving the figures.
        const int figuresHeight = dialog.height();
        const QRect figureRow = Label(dialog, "lblScoreDef0")->geometry();
        dialog.ShowNotes(c.result, ResultsNotes{QStringLiteral("S3-AAAA-AAAA:0102"), c.best});

        EXPECT_EQ(Label(dialog, "lblHelped") != nullptr, c.helped != nullptr);
        if (c.helped) {
            EXPECT_EQ(Text(dialog, "lblHelped"), c.helped);
        }
        EXPECT_EQ(Label(dialog, "lblBestLine") != nullptr, c.bestLine != nullptr);
        if (c.bestLine) {
            EXPECT_EQ(Text(dialog, "lblBestLine"), c.bestLine);
        }
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdWatchBest")) != nullptr, c.best.has_value());
        // The notes sit below the figures, which keep their places.
        EXPECT_GT(dialog.height(), figuresHeight);
        EXPECT_EQ(Label(dialog, "lblScoreDef0")->geometry(), figureRow);
        // No child may reach below the dialog's new height.
        for (const QWidget* child : dialog.findChildren<QWidget*>())
            EXPECT_LE(child->geometry().bottom(), dialog.height()) << child->objectName().toStdString();
    }
}

TEST_F(GameOverWindowTest, CopyKeepsTheWindowOpenAndWatchClosesIt) {
    FixedNotes notes;
    notes.notes = ResultsNotes{QStringLiteral("S3-AAAA-AAAA:0102"), 900};
    GameOverWindow window(fake, notes, nullptr);
    QStringList copied;
    int watches = 0;
    QObject::connect(&window, &GameOverWindow::CopyRecordRequested, [&](const QString& record) { copied << record; });
    QObject::connect(&window, &GameOverWindow::WatchBestLineRequested, [&] { ++watches; });
    // Copy leaves the dialog open, and its "Copied." word empties itself within the 20-second
    // wait. Watch then closes the dialog.
    WhenModalOpens(window, QStringLiteral("frmGameOver"), [&](QDialog& results) {
        results.findChild<QPushButton*>(QStringLiteral("cmdCopyRecord"))->click();
        EXPECT_TRUE(results.isVisible());
        // The copy is confirmed beside its button, and the word clears itself.
        const QLabel* copiedWord = results.findChild<QLabel*>(QStringLiteral("lblCopied"));
        ASSERT_NE(copiedWord, nullptr);
        EXPECT_EQ(copiedWord->text(), QStringLiteral("Copied."));
        EXPECT_TRUE(QTest::qWaitFor([&] { return copiedWord->text().isEmpty(); }, 20000));
        results.findChild<QPushButton*>(QStringLiteral("cmdWatchBest"))->click();
    });

    window.ShowResults(Finished(700, false, false));

    // Copy emitted the record from the notes source exactly once.
    EXPECT_EQ(copied, QStringList{QStringLiteral("S3-AAAA-AAAA:0102")});
    EXPECT_EQ(watches, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace quandrelo
