// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TestApplication.h"

#include <QSqlDatabase>

namespace quandrelo::testing {

// The test program's application, made after Qt SQL's list of connections:
// statics die in reverse order, and the application's exit routine still
// reaches that list, so the list must be made first to outlive it.
inline void ServerTestApplication() {
    QSqlDatabase::contains(QStringLiteral("none"));
    TestApplication();
}

}  // namespace quandrelo::testing
