// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "look/DialogLook.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// Dialogs open centred on the main window, but never so that their title bar
// leaves the screen: a tall table over the small board's window at the top of
// the screen would otherwise be out of reach.
TEST(DialogLookTest, aDialogCentredOnItsOwnerStaysOnTheScreen) {
    TestApplication();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();

    QWidget owner;
    owner.setGeometry(screen.left(), screen.top(), 400, 300);
    owner.show();

    struct Case {
        const char* name;
        QSize dialogSize;
    };
    const Case cases[] = {
        {"smaller than the owner", {200, 100}},
        {"taller than the owner", {300, 700}},
        {"wider than the owner", {700, 100}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        QDialog dialog(&owner);
        ApplyDialogLook(dialog, each.dialogSize.width(), each.dialogSize.height());
        EXPECT_GE(dialog.x(), screen.left());
        EXPECT_GE(dialog.y(), screen.top());
        if (each.dialogSize.width() <= owner.width() && each.dialogSize.height() <= owner.height()) {
            // QRect::center() rounds down, so an odd size can put the centres a pixel apart.
            EXPECT_LE((dialog.geometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);
        }
    }
}

TEST(DialogLookTest, layoutColoursAreBlueGreenRed) {
    EXPECT_EQ(FromBgr(0x000000C0), QColor(0xC0, 0, 0));       // dark red
    EXPECT_EQ(FromBgr(0x00FF8080), QColor(0x80, 0x80, 0xFF));  // light blue
    EXPECT_EQ(FromBgr(0x00C26D76), QColor(0x76, 0x6D, 0xC2));  // button face
}

}  // namespace
}  // namespace quandrelo::testing
