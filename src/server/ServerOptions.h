// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/RecordFormat.h"
#include "server/DatabaseTarget.h"
#include "server/PageLimits.h"
#include "server/SenderLimit.h"

#include <QHostAddress>

#include <cstdint>
#include <variant>

class QCommandLineParser;

namespace quandrelo::server {

constexpr uint16_t kDefaultPagePort = 5580;

struct ServerOptions {
    // Loopback unless told otherwise: a server reachable from the network is
    // a choice its owner makes (--bind 0.0.0.0), not a surprise.
    QHostAddress Bind = QHostAddress::LocalHost;
    // The pages' own address when they sit behind a reverse proxy while the
    // scores come from the network; Bind when not set.
    QHostAddress PageBind = QHostAddress::LocalHost;
    uint16_t ScorePort = kDefaultScorePort;  // UDP; 0 picks a free port
    uint16_t PagePort = kDefaultPagePort;    // HTTP; 0 picks a free port
    DatabaseTarget Database;
    PageLimits Pages;
    // Whether --max-connections set Pages.MaxConnections; if not, the program
    // fits it to its descriptor limit.
    bool ConnectionCapChosen = false;
    SenderRate Senders;
    ServerRates Work;
    // A folder of Plim Set folders to serve under /plimsets/; empty: none.
    QString PlimSets;
};

void DescribeOptions(QCommandLineParser& parser);

// The options after QCommandLineParser::process, or what is wrong with them.
std::variant<ServerOptions, QString> ReadServerOptions(const QCommandLineParser& parser);

}  // namespace quandrelo::server
