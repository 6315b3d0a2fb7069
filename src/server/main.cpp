// SPDX-License-Identifier: GPL-3.0-or-later
// quandrelo-server: the competition server the game sends its scores to.

#include "ProgramVersion.h"
#include "server/CompetitionServer.h"
#include "server/DescriptorLimit.h"
#include "server/ServerLog.h"
#include "server/ServerOptions.h"
#include "server/StopSignals.h"
#include "server/TrafficReport.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

using namespace quandrelo::server;

namespace {

// Matches the "last minute:" prefix that the report lines get below.
constexpr std::chrono::minutes kReportPeriod{1};

// Logs the problem and passes the exit code through, so main can return Fail(...) in one step.
int Fail(const QString& text, int code) {
    SayProblem(text);
    return code;
}

QString PageAddress(const ServerOptions& options, uint16_t port) {
    const QHostAddress& bind = options.PageBind;
    QString host = bind.toString();
    // A wildcard bind has no single address to show; an IPv6 address is bracketed so that its
    // colons are not read as the port separator, as URLs require.
    if (bind == QHostAddress::AnyIPv4 || bind == QHostAddress::Any) host = "<this machine>";
    else if (bind.protocol() == QAbstractSocket::IPv6Protocol) host = "[" + host + "]";
    return QString("http://%1:%2/").arg(host).arg(port);
}

// Idle clients must never take the descriptors the database and the score
// socket need: the cap stays below the limit unless the owner chose otherwise.
void FitConnectionCap(ServerOptions& options) {
    const rlim_t limit = RaiseDescriptorLimit();
    const int room = ConnectionsWithin(limit);
    // A cap the owner did not choose is lowered to fit; a chosen one is kept and only warned
    // about.
    if (!options.ConnectionCapChosen) {
        options.Pages.MaxConnections = std::min(options.Pages.MaxConnections, room);
    } else if (options.Pages.MaxConnections > room) {
        SayProblem(QString("--max-connections %1 leaves too few of the %2 descriptors this process may open; "
                           "at most %3 would be safe")
                       .arg(options.Pages.MaxConnections)
                       .arg(limit)
                       .arg(room));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("quandrelo-server");

    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.addOption({"version", "Print the version and the licence and exit."});
    parser.process(application);
    // fputs returns a negative value on error, so the process exits with 1 when the version cannot
    // be printed and with 0 otherwise.
    if (parser.isSet("version")) return std::fputs(quandrelo::VersionText("quandrelo-server").c_str(), stdout) < 0;
    auto read = ReadServerOptions(parser);
    // ReadServerOptions yields either the options or the text of a usage problem.
    if (const auto* problem = std::get_if<QString>(&read)) return Fail(*problem, kExitUsage);
    ServerOptions& options = std::get<ServerOptions>(read);
    FitConnectionCap(options);

    StopSignals stopSignals;
    QString problem;
    // Installed before the server is started, so a failure here exits before the server is made.
    if (!stopSignals.Install(&problem)) return Fail("cannot handle stop signals: " + problem, kExitUsage);

    CompetitionServer::Failure failure;
    auto server = CompetitionServer::Start(options, &failure);
    if (!server) return Fail(failure.Message, failure.ExitCode);

    QObject::connect(&stopSignals, &StopSignals::StopRequested, &application, [](int) { QCoreApplication::quit(); });
    // Connected without a context object, these lambdas run on the storing thread that emits the
    // signals.
    QObject::connect(&server->Storing(), &StoringWorker::StoreFailed, [](const QString& reason) {
        SayProblem("storing scores failed, will retry: " + reason);
    });
    QObject::connect(&server->Storing(), &StoringWorker::StoreRecovered, [] { SayNote("storing scores again"); });
    // Declared after server, so it is destroyed first and never outlives the receiver it refers
    // to.
    const TrafficReporter report(server->Receiver(), kReportPeriod, [](const QString& line) { SayNote("last minute: " + line); });

    SayNote(QString("storing scores in %1").arg(options.Database.Describe()));
    SayNote(QString("receiving scores on UDP %1 port %2 (receive buffer %3 bytes)")
                .arg(options.Bind.toString())
                .arg(server->Receiver().Port())
                .arg(server->Receiver().ReceiveBufferBytes()));
    SayNote(QString("serving the top-50 pages at %1 (at most %2 connections at once)")
                .arg(PageAddress(options, server->Pages().Port()))
                .arg(options.Pages.MaxConnections));

    // Runs until a stop signal makes the loop quit.
    application.exec();

    // The counts are read after Stop, so they describe the final state.
    server->Stop();
    const ReceiverCounts counts = server->Receiver().Counts();
    SayNote("stopped: " + DescribeTotals(counts));
    if (const QString refusals = DescribeRefusals(counts.RefusedBy); !refusals.isEmpty()) SayNote(refusals);
    // Records still waiting mean some accepted scores never reached the database, which the
    // process reports through kExitDatabase.
    return counts.Waiting == 0 ? kExitOk : kExitDatabase;
}
