// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

namespace quandrelo::server {

// Turns SIGTERM and SIGINT into a Qt signal on the event loop. The handler
// only writes one byte into a pipe (all a signal handler may safely do); the
// event loop reads it and asks for a clean stop.
class StopSignals : public QObject {
    Q_OBJECT
public:
    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    bool Install(QString* error);

signals:
    void StopRequested(int signalNumber);

private:
    void ReadPipe();
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace quandrelo::server
