#include "server/CompetitionServer.h"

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
    std::unique_ptr<CompetitionServer> server(new CompetitionServer);
    const DatabaseTarget& target = options.Database;
    if (target.Engine == DatabaseTarget::Kind::SQLite) QDir().mkpath(QFileInfo(target.FilePath).absolutePath());

    QString reason;
    server->store_ = ScoreStore::Open(target, &reason);
    if (!server->store_) {
        *failure = {QString("cannot open the score database (%1): %2").arg(target.Describe(), reason), kExitDatabase};
        return nullptr;
    }

    server->receiver_ = std::make_unique<ScoreReceiver>(*server->store_, [] {
        return QDateTime::currentMSecsSinceEpoch();
    });
    if (!server->receiver_->Listen(options.Bind, options.ScorePort, &reason)) {
        *failure = {QString("cannot receive scores on UDP %1: %2").arg(Where(options.Bind, options.ScorePort), reason),
                    kExitPortInUse};
        return nullptr;
    }

    server->pages_ = std::make_unique<PageServer>(*server->store_);
    if (!server->pages_->Listen(options.Bind, options.PagePort, &reason)) {
        *failure = {QString("cannot serve pages on HTTP %1: %2").arg(Where(options.Bind, options.PagePort), reason),
                    kExitPortInUse};
        return nullptr;
    }
    return server;
}

void CompetitionServer::Stop() { receiver_->Drain(); }

}  // namespace quandrelo::server
