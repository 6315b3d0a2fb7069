// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <variant>

namespace quandrelo::server {

// Where the scores live: an SQLite file (the embedded default) or a PostgreSQL
// database named by a URL, for a competition that outgrows one machine.
struct DatabaseTarget {
    enum class Kind { SQLite, PostgreSQL };
    Kind Engine = Kind::SQLite;
    QString FilePath;        // SQLite
    QString Host;            // PostgreSQL: a host name, or a socket folder starting with "/"
    int Port = -1;           // PostgreSQL; -1 leaves libpq's default
    QString User;
    QString DatabaseName;
    QString ConnectOptions;  // "key=value;..." from a checked set of libpq options

    // For messages: never carries a secret, because none is ever accepted.
    QString Describe() const;
};

// The file used when no --database is given, as a rule: --help prints this,
// not the folder of whoever happened to run it.
inline constexpr const char* kDefaultDatabaseRule =
    "$XDG_DATA_HOME/quandrelo-server/scores.sqlite ($XDG_DATA_HOME is ~/.local/share when unset)";
// That file for the user running the server.
QString DefaultDatabaseFile();

// "postgresql://user@host:port/db?host=/socket/dir&sslmode=require" or a file
// path. A password inside the URL is refused: command lines are visible to
// every user of the machine, so it belongs in ~/.pgpass or PGPASSWORD.
std::variant<DatabaseTarget, QString> ParseDatabaseArgument(const QString& argument);

}  // namespace quandrelo::server
