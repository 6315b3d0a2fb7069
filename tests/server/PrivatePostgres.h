// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "server/DatabaseTarget.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace quandrelo::testing {

// A PostgreSQL server of the test's own: a fresh cluster in a temporary
// folder, reachable only through a Unix socket in that folder, stopped and
// removed when this object goes. As root the server runs as "nobody".
class PrivatePostgres {
public:
    // nullptr with *why set when PostgreSQL is not installed or will not start.
    static std::unique_ptr<PrivatePostgres> Start(QString* why, bool* installed);
    ~PrivatePostgres();

    server::DatabaseTarget Target() const;
    // The same database as the server's --database argument.
    QString Url() const;
    // Empties the database between tests.
    bool DropScores(QString* why) const;

private:
    PrivatePostgres() = default;
    bool Run(const QStringList& command, QString* why) const;

    QString bin_;
    QTemporaryDir folder_;
    int port_ = 0;
    bool running_ = false;
};

}  // namespace quandrelo::testing
