// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "online/NetworkAddress.h"

namespace quandrelo {

// Asks the system's resolver for a host's addresses on a thread of its own,
// since a name server can take seconds, and answers on the thread that asked
// (one running a Qt event loop). Answers still on their way when the lookup
// object goes are dropped; a resolver that never returns holds up nothing.
class NameLookup {
public:
    using Answer = std::function<void(const std::vector<NetworkAddress>&)>;

    NameLookup();
    ~NameLookup();
    NameLookup(const NameLookup&) = delete;
    NameLookup& operator=(const NameLookup&) = delete;

    // Returns at once; `answer` gets the addresses later, none when the name
    // does not resolve.
    void LookUp(const QString& host, Answer answer);

    // The lookup itself, blocking: what the thread runs.
    static std::vector<NetworkAddress> Resolve(const QString& host);

private:
    struct Mailbox;
    QObject receiver_;  // answers are delivered as its events
    std::shared_ptr<Mailbox> mailbox_;
};

}  // namespace quandrelo
