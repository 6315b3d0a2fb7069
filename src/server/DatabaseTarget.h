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

// The file used when no --database is given:
// $XDG_DATA_HOME/quandrelo-server/scores.sqlite, else ~/.local/share/...
QString DefaultDatabaseFile();

// "postgresql://user@host:port/db?host=/socket/dir&sslmode=require" or a file
// path. A password inside the URL is refused: command lines are visible to
// every user of the machine, so it belongs in ~/.pgpass or PGPASSWORD.
std::variant<DatabaseTarget, QString> ParseDatabaseArgument(const QString& argument);

}  // namespace quandrelo::server
