// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/FreshKeysOnly.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

// What a key held down since the last turn sends: presses and releases the
// window system marks as repeated.
void SendRepeats(QWidget& receiver, Qt::Key key, const QString& text) {
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, /*autorep=*/true);
        QCoreApplication::sendEvent(&receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, /*autorep=*/true);
        QCoreApplication::sendEvent(&receiver, &release);
    }
}

// A window opened at a game's end: the held key's repeats do nothing, in a
// widget it had from the start or one added later (the results' buttons),
// and a fresh press of the same key still acts.
TEST(FreshKeysOnlyTest, RepeatedKeysDoNothingInTheWindowAndAFreshPressActs) {
    testing::TestApplication();
    struct Case {
        const char* what;
        Qt::Key key;
        QString text;
        bool addedLater;
    };
    const Case cases[] = {
        {"Return in a text box", Qt::Key_Return, QStringLiteral("\r"), false},
        {"Return on the default button", Qt::Key_Return, QStringLiteral("\r"), true},
        {"Space on a button", Qt::Key_Space, QStringLiteral(" "), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog window;
        auto* box = new QLineEdit(&window);
        IgnoreAutoRepeatedKeys(window);
        auto* button = new QPushButton(QStringLiteral("OK"), &window);
        // Return in the box is the box's own: the button takes it only on itself.
        button->setAutoDefault(false);
        button->setDefault(c.addedLater);
        int acted = 0;
        QObject::connect(box, &QLineEdit::returnPressed, [&] { ++acted; });
        QObject::connect(button, &QPushButton::clicked, [&] { ++acted; });
        window.show();
        QWidget& receiver = c.addedLater ? static_cast<QWidget&>(*button) : *box;

        SendRepeats(receiver, c.key, c.text);
        EXPECT_EQ(acted, 0);
        QTest::keyClick(&receiver, c.key);
        EXPECT_EQ(acted, 1);
    }
}

// Outside the window the repeats go on as before.
TEST(FreshKeysOnlyTest, OtherWindowsStillTakeRepeatedKeys) {
    testing::TestApplication();
    QDialog guarded;
    IgnoreAutoRepeatedKeys(guarded);
    QLineEdit other;
    int returns = 0;
    QObject::connect(&other, &QLineEdit::returnPressed, [&] { ++returns; });
    SendRepeats(other, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(returns, 3);
}

}  // namespace
}  // namespace quandrelo
