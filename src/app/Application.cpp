#include "app/Application.h"

#include <QApplication>

namespace quandrelo {

int RunQuandrelo(int argc, char** argv) {
    QApplication application(argc, argv);
    return 0;
}

}  // namespace quandrelo
