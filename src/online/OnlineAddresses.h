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
    virtual QString HomePageAddress() = 0;  // no trailing "/"
    virtual QString PlimSetSite() = 0;
    virtual QString DesignerMailAddress() = 0;
    virtual QString ArtistMailAddress() = 0;
};

// The values a new settings file starts with: a competition server on this
// machine, with our own web site for sets and mail.
class DefaultOnlineAddresses : public OnlineAddresses {
public:
    QString ScoreServer() override { return QStringLiteral("localhost"); }
    uint16_t ScorePort() override { return 5544; }
    QString HomePageAddress() override { return QStringLiteral("http://localhost:5580"); }
    QString PlimSetSite() override { return QStringLiteral("https://plimsets.quandrelo.org/"); }
    QString DesignerMailAddress() override { return QStringLiteral("designer@quandrelo.org"); }
    QString ArtistMailAddress() override { return QStringLiteral("artist@quandrelo.org"); }
};

}  // namespace quandrelo
