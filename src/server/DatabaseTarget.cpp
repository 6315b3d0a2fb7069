// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/DatabaseTarget.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace quandrelo::server {

namespace {

// libpq options a URL may carry; anything else is refused rather than passed on.
const QStringList kAllowedOptions{"sslmode", "sslrootcert", "sslcert", "sslkey",
                                  "connect_timeout", "application_name"};

bool IsPostgresUrl(const QString& argument) {
    return argument.startsWith("postgresql://", Qt::CaseInsensitive) ||
           argument.startsWith("postgres://", Qt::CaseInsensitive);
}

// Qt joins connect options with ";" and splits each at "=": a value holding
// either could smuggle in another option.
bool IsPlainOptionValue(const QString& value) {
    return !value.isEmpty() && !value.contains(';') && !value.contains('=') &&
           !value.contains(QChar(' ')) && !value.contains('\'');
}

std::variant<DatabaseTarget, QString> ParsePostgresUrl(const QString& argument) {
    // StrictMode makes QUrl refuse a malformed URL instead of repairing it, so isValid catches the
    // error and errorString reports it.
    const QUrl url(argument, QUrl::StrictMode);
    if (!url.isValid()) return QString("not a valid database URL: %1").arg(url.errorString());
    if (!url.password().isEmpty())
        return QString("a password in the database URL would be visible to every user of this machine; "
                       "put it in ~/.pgpass or the PGPASSWORD variable instead");
    DatabaseTarget target;
    target.Engine = DatabaseTarget::Kind::PostgreSQL;
    target.Host = url.host();
    // With no port in the URL this gives -1, which Describe leaves out and which leaves libpq's
    // default.
    target.Port = url.port(-1);
    target.User = url.userName();
    // The path "/scores" gives "scores"; an empty path gives "" and "/a/b" gives "a/b", and both
    // are refused below.
    target.DatabaseName = url.path().mid(1);
    if (target.DatabaseName.isEmpty() || target.DatabaseName.contains('/'))
        return QString("the database URL must name one database, as in postgresql://user@host:5432/scores");

    QStringList options;
    // Values arrive fully decoded, so a percent-encoded ";" or "=" is already plain when
    // IsPlainOptionValue sees it. A repeated "host" keeps the last value, and it replaces the
    // URL's host, which is how a socket folder starting with "/" is given.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        if (key == "host") {
            target.Host = value;
        } else if (kAllowedOptions.contains(key) && IsPlainOptionValue(value)) {
            options << key + "=" + value;
        } else {
            return QString("the database URL option \"%1\" is not supported (allowed: host, %2)")
                .arg(key, kAllowedOptions.join(", "));
        }
    }
    // With no options this is empty; otherwise, for example, "sslmode=require;connect_timeout=5".
    target.ConnectOptions = options.join(';');
    return target;
}

}  // namespace

QString DatabaseTarget::Describe() const {
    if (Engine == Kind::SQLite) return QString("SQLite file %1").arg(FilePath);
    // For host "db", port 5432 and user "ana" this gives "PostgreSQL database scores on db:5432 as
    // ana".
    QString where = Host.isEmpty() ? QString("the local server") : Host;
    if (Port >= 0) where += QString(":%1").arg(Port);
    return QString("PostgreSQL database %1 on %2%3")
        .arg(DatabaseName, where, User.isEmpty() ? QString() : QString(" as %1").arg(User));
}

QString DefaultDatabaseFile() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Falls back to the XDG default when Qt finds no writable data folder, matching
    // kDefaultDatabaseRule.
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    return base + "/quandrelo-server/scores.sqlite";
}

std::variant<DatabaseTarget, QString> ParseDatabaseArgument(const QString& argument) {
    if (IsPostgresUrl(argument)) return ParsePostgresUrl(argument);
    if (argument.contains("://")) return QString("unknown kind of database URL: %1").arg(argument);
    if (argument.isEmpty()) return QString("the database file name is empty");
    DatabaseTarget target;
    target.FilePath = argument;
    return target;
}

}  // namespace quandrelo::server
