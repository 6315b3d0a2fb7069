#include "support/TestApplication.h"

#include <QApplication>

namespace quandrelo::testing {

QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "quandrelo-tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

}  // namespace quandrelo::testing
