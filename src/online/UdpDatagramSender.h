#pragma once

#include <QUdpSocket>

#include "online/DatagramSender.h"
#include "online/ServerAddressCache.h"

namespace quandrelo {

// Sends over one UDP socket that stays bound to its local port from the
// first send on, so a second copy of the game cannot send from that port
// meanwhile: its sends fail, as they should, rather than mixing with ours.
// Nothing is ever read from the socket.
class UdpDatagramSender final : public DatagramSender {
public:
    explicit UdpDatagramSender(ServerAddressCache::LookupStarter lookup = {});

    bool Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
              QString* error) override;
    void ResolveAhead(const QString& host) override { addresses_.ResolveAhead(host); }

private:
    bool BindTo(uint16_t localPort, QString* error);

    ServerAddressCache addresses_;
    QUdpSocket socket_;
};

}  // namespace quandrelo
