// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHostAddress>
#include <QString>

#include <sys/socket.h>

#include <cstddef>
#include <cstdint>

namespace quandrelo::server {

// A UDP socket read directly, without Qt's socket layer: the reader alone
// decides when to read, and may leave datagrams waiting in the receive
// buffer without the notifications being switched off behind its back.
class DatagramSocket {
public:
    DatagramSocket() = default;
    ~DatagramSocket();
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;

    // Port 0 picks a free port. "::" takes IPv4 senders too.
    bool Bind(const QHostAddress& address, uint16_t port, QString* error);
    void AskForReceiveBuffer(int bytes);

    int Descriptor() const { return descriptor_; }
    uint16_t Port() const;
    // What the system granted for the receive buffer, in bytes.
    int ReceiveBufferBytes() const;
    // Datagrams the system dropped because the receive buffer was full.
    uint64_t SystemDrops() const;

    struct Datagram {
        std::size_t Length = 0;  // at most the buffer's size; a longer datagram is cut
        sockaddr_storage From{};
    };
    // Up to `count` waiting datagrams in one call: the i-th into `buffers` +
    // i * `size`, described by datagrams[i]. How many were read; 0 when none waits.
    std::size_t ReceiveMany(char* buffers, std::size_t size, Datagram* datagrams, std::size_t count);
    static constexpr std::size_t kMostAtOnce = 64;

private:
    int descriptor_ = -1;
};

// The sender's address as text (an IPv4 sender on a socket for both as plain
// IPv4) and its port.
QString AddressText(const sockaddr_storage& from, uint16_t* port);

}  // namespace quandrelo::server
