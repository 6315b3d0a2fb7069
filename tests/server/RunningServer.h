// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace quandrelo::testing {

// One run of the program with a private data folder and ports of its own.
class RunningServer {
public:
    // A descriptor limit other than 0 is set for the program alone, soft and hard.
    explicit RunningServer(const QTemporaryDir& folder, QStringList extra = {}, rlim_t descriptorLimit = 0,
                           const QString& program = QUANDRELO_SERVER_PROGRAM) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", folder.path());
        process_.setProcessEnvironment(environment);
        if (descriptorLimit != 0) {
            process_.setChildProcessModifier([descriptorLimit] {
                const rlimit limit{descriptorLimit, descriptorLimit};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        }
        // The tests send from one address, faster than any player could.
        process_.start(program,
                       QStringList{"--udp-port", "0", "--http-port", "0", "--sender-rate", "0", "--game-rate", "0"} + extra);
    }
    ~RunningServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // Reads the start-up lines until both ports are known.
    bool WaitUntilListening() {
        QElapsedTimer clock;
        clock.start();
        const QRegularExpression udp("UDP \\S+ port (\\d+)"), http("pages at http://\\S+:(\\d+)/");
        while ((ScorePort == 0 || PagePort == 0) && clock.elapsed() < 10'000) {
            if (!process_.waitForReadyRead(200) && process_.state() == QProcess::NotRunning) return false;
            output_ += QString::fromUtf8(process_.readAllStandardOutput());
            if (const auto match = udp.match(output_); match.hasMatch()) ScorePort = match.captured(1).toUShort();
            if (const auto match = http.match(output_); match.hasMatch()) PagePort = match.captured(1).toUShort();
        }
        return ScorePort != 0 && PagePort != 0;
    }

    // Ends the program with a signal and returns what it printed from then on.
    QString StopWith(int signalNumber) {
        Signal(signalNumber);
        process_.waitForFinished(10'000);
        return output_ + QString::fromUtf8(process_.readAllStandardOutput());
    }

    QString Errors() { return QString::fromUtf8(process_.readAllStandardError()); }
    void Signal(int signalNumber) { ::kill(static_cast<pid_t>(process_.processId()), signalNumber); }
    QProcess& Process() { return process_; }
    uint16_t ScorePort = 0;
    uint16_t PagePort = 0;

private:
    QProcess process_;
    QString output_;
};

}  // namespace quandrelo::testing
