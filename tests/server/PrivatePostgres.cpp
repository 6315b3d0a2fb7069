// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrivatePostgres.h"

#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

namespace quandrelo::testing {

namespace {

// Tries the version folders in reverse name order and returns the first bin folder that holds both
// initdb and pg_ctl. It returns an empty string if none does.
QString FindPostgresBin() {
    const QDir versions("/usr/lib/postgresql");
    for (const QString& version : versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
        const QString bin = versions.filePath(version + "/bin");
        if (QFile::exists(bin + "/initdb") && QFile::exists(bin + "/pg_ctl")) return bin;
    }
    return {};
}

// Listening on port 0 lets the system choose a free port, which is read back before the probe
// closes.
int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace

// Both out-pointers must be valid. On any failure the function returns null with *why set, and
// *installed tells a missing installation apart from a failed start.
std::unique_ptr<PrivatePostgres> PrivatePostgres::Start(QString* why, bool* installed) {
    std::unique_ptr<PrivatePostgres> instance(new PrivatePostgres);
    instance->bin_ = FindPostgresBin();
    *installed = !instance->bin_.isEmpty();
    if (!*installed) {
        *why = "PostgreSQL is not installed (no initdb under /usr/lib/postgresql/*/bin; tools/setup installs it)";
        return nullptr;
    }
    const QString root = instance->folder_.path();
    // PostgreSQL refuses to run as root: as root, hand the folder to "nobody".
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::chown(root.toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            *why = "cannot hand the temporary folder to user nobody";
            return nullptr;
        }
    }
    instance->port_ = FreePort();
    const QString data = root + "/data";
    // Creates the cluster with the quandrelo superuser and trust authentication, so later
    // connections need no password. The --no-sync option skips flushing to disk.
    if (!instance->Run({instance->bin_ + "/initdb", "-D", data, "-U", "quandrelo", "--auth=trust", "-E", "UTF8",
                        "--no-locale", "--no-sync"},
                       why))
        return nullptr;
    // An empty listen_addresses turns off TCP, so the server is reached only through the Unix
    // socket in the folder. The port is still used in the socket's name.
    const QString settings = QString("-c listen_addresses='' -c unix_socket_directories='%1' -p %2 -c fsync=off")
                                 .arg(root)
                                 .arg(instance->port_);
    // With -w, pg_ctl waits until the server accepts connections. The server's output goes to a
    // log file in the folder.
    if (!instance->Run({instance->bin_ + "/pg_ctl", "-D", data, "-l", root + "/log", "-w", "-o", settings, "start"},
                       why))
        return nullptr;
    // Set only after a successful start, so the destructor stops only a server that is actually
    // running.
    instance->running_ = true;
    return instance;
}

PrivatePostgres::~PrivatePostgres() {
    QString ignored;
    // An immediate stop, waited for. Any failure is discarded, because a destructor cannot report
    // it.
    if (running_) Run({bin_ + "/pg_ctl", "-D", folder_.path() + "/data", "-m", "immediate", "-w", "stop"}, &ignored);
}

bool PrivatePostgres::Run(const QStringList& command, QString* why) const {
    QStringList full = command;
    // As root, every tool runs as nobody through runuser, matching the owner the folder was given
    // in Start.
    if (::geteuid() == 0) full = QStringList{"runuser", "-u", "nobody", "--"} + command;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder_.path());
    process.start(full.front(), full.mid(1));
    // A run fails if it takes longer than 60 seconds, crashes or exits with a non-zero code. Its
    // merged output is then put into *why.
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *why = QString("%1 failed: %2").arg(command.front(), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

server::DatabaseTarget PrivatePostgres::Target() const {
    server::DatabaseTarget target;
    target.Engine = server::DatabaseTarget::Kind::PostgreSQL;
    // A directory given as the host tells PostgreSQL clients to connect through the Unix socket
    // there.
    target.Host = folder_.path();
    target.Port = port_;
    target.User = "quandrelo";
    target.DatabaseName = "postgres";
    return target;
}

QString PrivatePostgres::Url() const {
    // The host query parameter points the URL at the socket folder in the same way.
    return QString("postgresql://quandrelo@localhost:%1/postgres?host=%2").arg(port_).arg(folder_.path());
}

bool PrivatePostgres::DropScores(QString* why) const {
    const QString name = "quandrelo-test-admin";
    bool dropped = false;
    {
        // A named connection, so the default connection is left alone. The inner block ends the
        // database handle's life before removeDatabase is called for that name.
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        db.setHostName(folder_.path());
        db.setPort(port_);
        db.setUserName("quandrelo");
        db.setDatabaseName("postgres");
        if (db.open()) {
            QSqlQuery query(db);
            // The && means players is dropped only if dropping scores succeeded. The first error
            // is the one reported.
            dropped = query.exec("DROP TABLE IF EXISTS scores") && query.exec("DROP TABLE IF EXISTS players");
            if (!dropped) *why = query.lastError().text();
        } else {
            *why = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return dropped;
}

}  // namespace quandrelo::testing
