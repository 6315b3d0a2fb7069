// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/CompetitionServer.h"

#include "server/CompetitionPages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace quandrelo::server {

namespace {

QString Where(const QHostAddress& address, uint16_t port) {
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol ? "[" + address.toString() + "]"
                                                                             : address.toString();
    return QString("%1:%2").arg(host).arg(port);
}

}  // namespace

std::unique_ptr<CompetitionServer> CompetitionServer::Start(const ServerOptions& options, Failure* failure) {
    // Order of steps: the storing worker first, then the UDP receiver that feeds it, then the HTTP
    // pages. The first failure fills *failure and returns null, and the unique_ptr frees what was
    // built.
    std::unique_ptr<CompetitionServer> server(new CompetitionServer);
    const DatabaseTarget& target = options.Database;
    // A SQLite file's folder is created first, so a missing folder does not make opening fail.
    if (target.Engine == DatabaseTarget::Kind::SQLite) QDir().mkpath(QFileInfo(target.FilePath).absolutePath());
    // Database failures exit with kExitDatabase, and the port failures below exit with
    // kExitPortInUse.
    auto databaseFailure = [&](const QString& reason) {
        *failure = {QString("cannot open the score database (%1): %2").arg(target.Describe(), reason), kExitDatabase};
        return nullptr;
    };

    QString reason;
    server->storing_ = std::make_unique<StoringWorker>();
    if (!server->storing_->Start([&target](QString* error) { return ScoreStore::Open(target, ScoreStore::Use::Storing, error); },
                                 &reason))
        return databaseFailure(reason);

    server->receiver_ = std::make_unique<ScoreReceiver>(
        *server->storing_, [] { return QDateTime::currentMSecsSinceEpoch(); }, options.Senders,
        options.Work);
    if (!server->receiver_->Listen(options.Bind, options.ScorePort, &reason)) {
        *failure = {QString("cannot receive scores on UDP %1: %2").arg(Where(options.Bind, options.ScorePort), reason),
                    kExitPortInUse};
        return nullptr;
    }

    server->pages_ = PageServer::Listen(options.PageBind, options.PagePort, options.Pages, &reason);
    if (!server->pages_) {
        *failure = {QString("cannot serve pages on HTTP %1: %2").arg(Where(options.PageBind, options.PagePort), reason),
                    kExitPortInUse};
        return nullptr;
    }
    // Each PageRoutes the factory makes gets a ScoreStore opened for Use::Pages, apart from the
    // storing one, and set pages only when a PlimSets folder is given.
    const bool serving = server->pages_->Serve(
        [&target, &options](QString* error) -> std::unique_ptr<PageRoutes> {
            auto scores = ScoreStore::Open(target, ScoreStore::Use::Pages, error);
            if (!scores) return nullptr;
            auto sets = options.PlimSets.isEmpty() ? nullptr : std::make_unique<PlimSetPages>(options.PlimSets);
            return std::make_unique<CompetitionPages>(std::move(scores), &TodayUtc, std::move(sets));
        },
        &reason);
    // A Serve failure is reported as a database failure.
    if (!serving) return databaseFailure(reason);
    return server;
}

// Only the receiver is asked to drain.
void CompetitionServer::Stop() { receiver_->Drain(); }

}  // namespace quandrelo::server
