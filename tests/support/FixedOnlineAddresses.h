// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "online/OnlineAddresses.h"

namespace quandrelo::testing {

// Online addresses a test sets as it likes, without a settings file.
class FixedOnlineAddresses : public OnlineAddresses {
public:
    // Each method returns its public field as it stands, so a change to a field shows in the next
    // call.
    QString ScoreServer() override { return scoreServer; }
    uint16_t ScorePort() override { return scorePort; }
    QString HomePageAddress() override { return homePage; }
    QString PlimSetSite() override { return plimSetSite; }
    QString DesignerMailAddress() override { return designer; }
    QString ArtistMailAddress() override { return artist; }
    QString PlayerKey() override { return playerKey; }

    // By default the server and pages are on localhost ports, and the two mail addresses and the
    // player key start empty.
    QString scoreServer = QStringLiteral("localhost");
    uint16_t scorePort = 5544;
    QString homePage = QStringLiteral("http://localhost:5580");
    QString plimSetSite = QStringLiteral("http://localhost:5580/plimsets/");
    QString designer;
    QString artist;
    QString playerKey;
};

}  // namespace quandrelo::testing
