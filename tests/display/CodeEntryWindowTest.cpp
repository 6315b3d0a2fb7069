// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "display/CodeEntryWindow.h"
#include "support/ModalDriver.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// Records every text the checker is asked about, in order; an empty reason accepts "good", and any
// other text is refused with a reason that names it.
struct CodeEntryWindowTest : ::testing::Test {
    QApplication& application = testing::TestApplication();  // before any widget
    QStringList checked;
    CodeEntryWindow::Checker checker = [this](const QString& text) {
        checked << text;
        return text == QStringLiteral("good") ? QString() : QStringLiteral("Not a code: ") + text;
    };
};

// A refused text keeps the window open with the reason and the text as it
// was; the mended text is taken and closes it.
TEST_F(CodeEntryWindowTest, aRefusedTextStaysForMendingWithItsReason) {
    // A one-line box named frmPlayBoard with no parent window.
    CodeEntryWindow window(QStringLiteral("frmPlayBoard"), QStringLiteral("Play Board"),
                           QStringLiteral("Type or paste a board code:"), CodeEntryWindow::Box::OneLine, checker,
                           nullptr);
    int result = -1;
    // The callback runs inside exec once the dialog is shown, so exec returns only after it
    // accepts or closes the dialog.
    testing::WhenModalOpens(window, QStringLiteral("frmPlayBoard"), [&](QDialog& dialog) {
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtCode"));
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QTest::keyClicks(box, QStringLiteral("bad"));
        // Pressing OK with "bad" runs the checker, which refuses it, so the dialog stays open.
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("bad"));
        EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblMessage"))->text(), QStringLiteral("Not a code: bad"));
        box->setText(QStringLiteral("good"));
        // Return in the line box acts as OK, so the mended text is checked again and accepted.
        QTest::keyClick(box, Qt::Key_Return);
    });
    result = window.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    // The checker runs once per attempt, in order, on the text as typed.
    EXPECT_EQ(checked, (QStringList{QStringLiteral("bad"), QStringLiteral("good")}));
    EXPECT_EQ(window.Text(), QStringLiteral("good"));
}

TEST_F(CodeEntryWindowTest, aBoxOfSeveralLinesTakesAPastedRecordAndCancelTakesNothing) {
    CodeEntryWindow window(QStringLiteral("frmWatchGame"), QStringLiteral("Watch a Game"),
                           QStringLiteral("Paste a game record:"), CodeEntryWindow::Box::Several, checker, nullptr);
    testing::WhenModalOpens(window, QStringLiteral("frmWatchGame"), [](QDialog& dialog) {
        dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtCode"))->setPlainText(QStringLiteral("line one\nline two"));
        // Cancel closes without calling the checker, yet Text still returns what the box holds.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    EXPECT_EQ(window.exec(), QDialog::Rejected);
    EXPECT_TRUE(checked.isEmpty());
    EXPECT_EQ(window.Text(), QStringLiteral("line one\nline two"));
}

// A paste far longer than the box takes is refused at once with the reason,
// and leaves the text as it was; one that fits goes in.
TEST_F(CodeEntryWindowTest, aPasteLongerThanTheBoxTakesIsRefusedAtOnceWithTheReason) {
    CodeEntryWindow window(QStringLiteral("frmWatchGame"), QStringLiteral("Watch a Game"),
                           QStringLiteral("Paste a game record:"), CodeEntryWindow::Box::Several, checker, nullptr, 100);
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("txtCode"));
    auto* message = window.findChild<QLabel*>(QStringLiteral("lblMessage"));
    box->setPlainText(QStringLiteral("M4-"));
    // The cursor is put at the end, so the paste appends after "M4-".
    box->moveCursor(QTextCursor::End);
    // 1 << 20 is 1048576 characters, far past the limit; the whole paste is refused, not cut
    // short.
    QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('5')));
    box->paste();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("M4-"));
    EXPECT_TRUE(message->text().contains(QStringLiteral("at most 100"))) << message->text().toStdString();
    // 97 characters after the 3 already there make exactly 100, the limit, so this paste is taken.
    QApplication::clipboard()->setText(QString(97, QLatin1Char('5')));
    box->paste();
    EXPECT_EQ(box->toPlainText().size(), 100);
    // Pasting never runs the checker; only OK or Return does.
    EXPECT_TRUE(checked.isEmpty());
}

}  // namespace
}  // namespace quandrelo
