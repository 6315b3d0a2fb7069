// SPDX-License-Identifier: GPL-3.0-or-later
#include "server/ServerOptions.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace quandrelo::server {

namespace {

// An unset option yields the fallback. A set one must parse as an unsigned whole number up to
// 65535, so "http", "-1" and "70000" all return the message instead of a port.
std::variant<uint16_t, QString> ReadPort(const QCommandLineParser& parser, const QString& name, uint16_t fallback) {
    if (!parser.isSet(name)) return fallback;
    bool number = false;
    const uint value = parser.value(name).toUInt(&number);
    if (!number || value > 65535)
        return QString("--%1 needs a port number from 0 to 65535, not \"%2\"").arg(name, parser.value(name));
    return static_cast<uint16_t>(value);
}

}  // namespace

// Registers the options and their help text. ReadServerOptions reads them back by these same
// names, so renaming one here needs the same change there. The defaults shown in the help come
// from the same constants and structs the options start from.
void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Quandrelo competition server: takes the games' score datagrams and serves the world top-50 pages.");
    parser.addHelpOption();
    parser.addOptions({
        {"udp-port", QString("UDP port for score datagrams (default %1; 0 picks a free one).").arg(kDefaultScorePort),
         "port"},
        {"http-port", QString("HTTP port for the pages (default %1; 0 picks a free one).").arg(kDefaultPagePort),
         "port"},
        {"bind", "Address to listen on (default 127.0.0.1; 0.0.0.0 for every network of this machine).",
         "address"},
        {"http-bind", "Address for the pages alone (default: the --bind address); 127.0.0.1 behind a reverse proxy.",
         "address"},
        {"max-connections",
         QString("Page connections served at once; more wait their turn (default %1, or fewer if the "
                 "descriptor limit leaves less room).")
             .arg(PageLimits{}.MaxConnections),
         "count"},
        {"sender-rate",
         QString("Records one sender address (an IPv6 /64) may send a second on average (default %1; 0: no limit).")
             .arg(SenderRate{}.PerSecond),
         "per-second"},
        {"sender-burst", QString("Records one sender may send at once (default %1).").arg(SenderRate{}.Burst), "count"},
        {"game-rate",
         QString("Checked games the server lists a second from every sender together (default %1; 0: no "
                 "limit); it plays %2 times as many game records again at most.")
             .arg(ServerRates{}.CheckedGames.PerSecond)
             .arg(kReplaysPerCheckedGame),
         "per-second"},
        {"plimsets", "Serve the Plim Set folders in this folder at /plimsets/, each with a ZIP to download.", "folder"},
        {"database",
         QString("SQLite file, or postgresql://user@host:port/database (password in ~/.pgpass or PGPASSWORD). "
                 "Default: ") +
             kDefaultDatabaseRule,
         "file-or-url"},
    });
}

// Checks run in a fixed order and return the first problem met. On success, every field that was
// not given keeps its ServerOptions default.
std::variant<ServerOptions, QString> ReadServerOptions(const QCommandLineParser& parser) {
    ServerOptions options;
    // Any positional argument is an error, and only the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return QString("unexpected argument \"%1\"").arg(parser.positionalArguments().front());

    const auto scorePort = ReadPort(parser, "udp-port", kDefaultScorePort);
    if (const auto* problem = std::get_if<QString>(&scorePort)) return *problem;
    options.ScorePort = std::get<uint16_t>(scorePort);
    const auto pagePort = ReadPort(parser, "http-port", kDefaultPagePort);
    if (const auto* problem = std::get_if<QString>(&pagePort)) return *problem;
    options.PagePort = std::get<uint16_t>(pagePort);

    // Setting the count also marks it as chosen, so the program does not fit it to the descriptor
    // limit.
    if (parser.isSet("max-connections")) {
        bool number = false;
        const int cap = parser.value("max-connections").toInt(&number);
        if (!number || cap < 1)
            return QString("--max-connections needs a count of 1 or more, not \"%1\"").arg(parser.value("max-connections"));
        options.Pages.MaxConnections = cap;
        options.ConnectionCapChosen = true;
    }

    if (parser.isSet("sender-rate")) {
        bool number = false;
        options.Senders.PerSecond = parser.value("sender-rate").toDouble(&number);
        // The value is stored before it is checked, but a bad one returns a message and the
        // options are discarded. The range admits 0, which lifts the per-sender limit.
        if (!number || options.Senders.PerSecond < 0 || options.Senders.PerSecond > 1e6)
            return QString("--sender-rate needs records a second, 0 or more, not \"%1\"").arg(parser.value("sender-rate"));
    }
    if (parser.isSet("sender-burst")) {
        bool number = false;
        // toInt refuses fractions such as "2.5", and a burst below 1 could never hold a whole
        // token.
        options.Senders.Burst = parser.value("sender-burst").toInt(&number);
        if (!number || options.Senders.Burst < 1 || options.Senders.Burst > 1e6)
            return QString("--sender-burst needs a count of 1 or more, not \"%1\"").arg(parser.value("sender-burst"));
    }
    if (parser.isSet("game-rate")) {
        bool number = false;
        const double rate = parser.value("game-rate").toDouble(&number);
        if (!number || rate < 0 || rate > 1e6)
            return QString("--game-rate needs games a second, 0 or more, not \"%1\"").arg(parser.value("game-rate"));
        // One rate sets both bounds. For example, 50 gives 400 replays a second with burst 400,
        // and 50 checked games a second with burst 200, which are the defaults.
        options.Work = ServerRatesFor(rate);
    }
    if (parser.isSet("plimsets")) {
        const QFileInfo folder(parser.value("plimsets"));
        if (!folder.isDir()) return QString("--plimsets needs a folder, not \"%1\"").arg(parser.value("plimsets"));
        // The canonical path resolves links and relative parts, so the pages keep serving one
        // fixed folder even if the working directory changes later.
        options.PlimSets = folder.canonicalFilePath();
    }

    // Both addresses are validated with a scratch QHostAddress before either is applied.
    for (const char* name : {"bind", "http-bind"}) {
        if (parser.isSet(name) && !QHostAddress().setAddress(parser.value(name)))
            return QString("--%1 needs an IP address such as 127.0.0.1 or 0.0.0.0, not \"%2\"").arg(name, parser.value(name));
    }
    if (parser.isSet("bind")) options.Bind.setAddress(parser.value("bind"));
    // Copied after --bind is applied, so the pages follow --bind unless --http-bind overrides it.
    options.PageBind = options.Bind;
    if (parser.isSet("http-bind")) options.PageBind.setAddress(parser.value("http-bind"));

    const QString database = parser.isSet("database") ? parser.value("database") : DefaultDatabaseFile();
    auto target = ParseDatabaseArgument(database);
    // The parser's message is prefixed so the user knows which option it concerns.
    if (const auto* problem = std::get_if<QString>(&target)) return "--database: " + *problem;
    options.Database = std::get<DatabaseTarget>(target);
    return options;
}

}  // namespace quandrelo::server
