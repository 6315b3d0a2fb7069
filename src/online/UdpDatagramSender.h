// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/DatagramSender.h"
#include "online/ServerAddressCache.h"

namespace quandrelo {

// Sends over one UDP socket that stays bound to its local port from the
// first send on, so a second copy of the game cannot send from that port
// meanwhile: its sends fail, as they should, rather than mixing with ours.
// Nothing is ever read from the socket.
//
// Written on the system's sockets rather than Qt Network: that library and
// what it loads (Kerberos, the proxy resolver) would be loaded at every start
// for one datagram at the end of a game.
class UdpDatagramSender final : public DatagramSender {
public:
    explicit UdpDatagramSender(ServerAddressCache::LookupStarter lookup = {});
    ~UdpDatagramSender() override;
    UdpDatagramSender(const UdpDatagramSender&) = delete;
    UdpDatagramSender& operator=(const UdpDatagramSender&) = delete;

    bool Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
              QString* error) override;
    void ResolveAhead(const QString& host) override { addresses_.ResolveAhead(host); }

private:
    bool BindTo(uint16_t localPort, QString* error);
    void Close();

    ServerAddressCache addresses_;
    int socket_ = -1;
    bool ipv6Socket_ = false;  // dual-stack: sends to IPv4 and IPv6 alike
    uint16_t boundPort_ = 0;
};

}  // namespace quandrelo
