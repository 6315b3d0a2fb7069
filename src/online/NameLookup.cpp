// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/NameLookup.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace quandrelo {

// Where a finished lookup posts its answer, as long as someone is there: the
// thread may outlive the NameLookup that started it.
struct NameLookup::Mailbox {
    std::mutex mutex;
    QObject* receiver = nullptr;
};

NameLookup::NameLookup() : mailbox_(std::make_shared<Mailbox>()) { mailbox_->receiver = &receiver_; }

NameLookup::~NameLookup() {
    // Events already posted to receiver_ go with it.
    const std::lock_guard lock(mailbox_->mutex);
    mailbox_->receiver = nullptr;
}

std::vector<NetworkAddress> NameLookup::Resolve(const QString& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    // The name holds only what a host name can (see the online settings).
    if (host.isEmpty() || getaddrinfo(host.toLatin1().constData(), nullptr, &hints, &found) != 0) return {};
    std::vector<NetworkAddress> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::optional<NetworkAddress> address;
        if (entry->ai_family == AF_INET) {
            std::array<uint8_t, 4> bytes;
            std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, 4);
            address = NetworkAddress::IPv4(bytes);
        } else if (entry->ai_family == AF_INET6) {
            std::array<uint8_t, 16> bytes;
            std::memcpy(bytes.data(), &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr, 16);
            address = NetworkAddress::IPv6(bytes);
        }
        if (address && std::find(addresses.begin(), addresses.end(), *address) == addresses.end())
            addresses.push_back(*address);
    }
    freeaddrinfo(found);
    return addresses;
}

void NameLookup::LookUp(const QString& host, Answer answer) {
    auto work = [mailbox = mailbox_, host, answer]() {
        std::vector<NetworkAddress> addresses = Resolve(host);
        const std::lock_guard lock(mailbox->mutex);
        if (!mailbox->receiver) return;
        QMetaObject::invokeMethod(
            mailbox->receiver, [answer, addresses = std::move(addresses)] { answer(addresses); },
            Qt::QueuedConnection);
    };
    try {
        // Detached: a resolver stuck past the program's end must not keep it running.
        std::thread(std::move(work)).detach();
    } catch (const std::system_error&) {
        answer({});  // no thread to ask on: as good as no answer
    }
}

}  // namespace quandrelo
