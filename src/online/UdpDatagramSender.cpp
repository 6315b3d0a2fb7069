#include "online/UdpDatagramSender.h"

namespace quandrelo {

UdpDatagramSender::UdpDatagramSender(ServerAddressCache::LookupStarter lookup) : addresses_(std::move(lookup)) {}

bool UdpDatagramSender::BindTo(uint16_t localPort, QString* error) {
    if (socket_.state() == QAbstractSocket::BoundState && socket_.localPort() == localPort) return true;
    socket_.abort();
    // Not shared: another program holding the port makes this fail instead
    // of both receiving each other's traffic.
    if (socket_.bind(QHostAddress::Any, localPort, QAbstractSocket::DontShareAddress)) return true;
    if (error) *error = QStringLiteral("local port %1: %2").arg(localPort).arg(socket_.errorString());
    socket_.abort();
    return false;
}

bool UdpDatagramSender::Send(const QByteArray& datagram, uint16_t localPort, const QString& host, uint16_t port,
                             QString* error) {
    const auto address = addresses_.AddressOf(host, error);
    if (!address) return false;
    if (!BindTo(localPort, error)) return false;
    const qint64 written = socket_.writeDatagram(datagram, *address, port);
    if (written == datagram.size()) return true;
    if (error) *error = socket_.errorString();
    return false;
}

}  // namespace quandrelo
