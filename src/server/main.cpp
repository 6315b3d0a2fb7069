// quandrelo-server: the competition server the game sends its scores to.

#include "server/CompetitionServer.h"
#include "server/ServerOptions.h"
#include "server/StopSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace quandrelo::server;

namespace {

void Say(const QString& text) {
    std::fprintf(stdout, "quandrelo-server: %s\n", qUtf8Printable(text));
    std::fflush(stdout);
}

int Fail(const QString& text, int code) {
    std::fprintf(stderr, "quandrelo-server: %s\n", qUtf8Printable(text));
    return code;
}

QString PageAddress(const ServerOptions& options, uint16_t port) {
    QString host = options.Bind.toString();
    if (options.Bind == QHostAddress::AnyIPv4 || options.Bind == QHostAddress::Any) host = "<this machine>";
    else if (options.Bind.protocol() == QAbstractSocket::IPv6Protocol) host = "[" + host + "]";
    return QString("http://%1:%2/").arg(host).arg(port);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quandrelo-server");

    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(application);
    const auto read = ReadServerOptions(parser);
    if (const auto* problem = std::get_if<QString>(&read)) return Fail(*problem, kExitUsage);
    const ServerOptions& options = std::get<ServerOptions>(read);

    StopSignals stopSignals;
    QString problem;
    if (!stopSignals.Install(&problem)) return Fail("cannot handle stop signals: " + problem, kExitUsage);

    CompetitionServer::Failure failure;
    auto server = CompetitionServer::Start(options, &failure);
    if (!server) return Fail(failure.Message, failure.ExitCode);

    QObject::connect(&stopSignals, &StopSignals::StopRequested, &application, [](int) { QCoreApplication::quit(); });
    QObject::connect(&server->Receiver(), &ScoreReceiver::StoreFailed, [](const QString& reason) {
        std::fprintf(stderr, "quandrelo-server: storing scores failed, will retry: %s\n", qUtf8Printable(reason));
    });

    Say(QString("storing scores in %1").arg(options.Database.Describe()));
    Say(QString("receiving scores on UDP %1 port %2 (receive buffer %3 bytes)")
            .arg(options.Bind.toString())
            .arg(server->Receiver().Port())
            .arg(server->Receiver().ReceiveBufferBytes()));
    Say(QString("serving the top-50 pages at %1").arg(PageAddress(options, server->Pages().Port())));

    application.exec();

    server->Stop();
    const ReceiverCounts& counts = server->Receiver().Counts();
    Say(QString("stopped: %1 received, %2 stored, %3 refused, %4 not stored")
            .arg(counts.Received)
            .arg(counts.Stored)
            .arg(counts.Dropped)
            .arg(counts.Lost + server->Receiver().Waiting()));
    return counts.Lost + server->Receiver().Waiting() == 0 ? kExitOk : kExitDatabase;
}
