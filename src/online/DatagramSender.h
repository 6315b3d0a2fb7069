// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace quandrelo {

// Sends one datagram from a fixed local port to a host and port. Score
// submission uses it; tests capture what would have gone out.
class DatagramSender {
public:
    virtual ~DatagramSender() = default;
    // Returns false, with the reason in `error`, when the datagram could not
    // be handed to the network.
    virtual bool Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
                      QString* error) = 0;
    // A send to `host` is coming: find out where it is now, without waiting.
    virtual void ResolveAhead(const QString& /*host*/) {}
};

}  // namespace quandrelo
