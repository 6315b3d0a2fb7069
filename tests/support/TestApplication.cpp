// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestApplication.h"

#include <QApplication>
#include <QInputDevice>

namespace quandrelo::testing {

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "quandrelo-tests";
    static char* argv[] = {name, nullptr};
    // Qt's list of input devices is a static of its own, and the devices that
    // QTest's mouse events create belong to the application. Touching the list
    // first makes it outlive the application, whose destructor still needs it.
    QInputDevice::devices();
    static QApplication application(argc, argv);
    return application;
}

}  // namespace quandrelo::testing
