// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdint>

namespace quandrelo {

// Where the online features reach: the competition server and the pages and
// mail addresses the game links to. The player or an administrator keeps
// them in the [Online] section of the settings file; each is read afresh
// when it is used, so a hand edit counts from the next use on.
class OnlineAddresses {
public:
    virtual ~OnlineAddresses() = default;
    virtual QString ScoreServer() = 0;      // host name or address
    virtual uint16_t ScorePort() = 0;
    virtual QString HomePageAddress() = 0;  // with or without a trailing "/"
    virtual QString PlimSetSite() = 0;
    virtual QString DesignerMailAddress() = 0;  // empty when there is none
    virtual QString ArtistMailAddress() = 0;    // empty when there is none
    // The player's key, kept beside the addresses: kPlayerKeyLength lower-case
    // hex digits made once, the first time they are asked for, and kept; sent
    // with each game record so that the server binds a name to the player who
    // used it first. Never shown. Empty where none can be kept.
    virtual QString PlayerKey() { return {}; }
};

}  // namespace quandrelo
