// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/OnlineSettings.h"

#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

#include "online/RecordFormat.h"
#include "platform/SettingsStore.h"

namespace quandrelo {

namespace {

enum KeyIndex { kScoreServer, kScorePort, kHomePage, kPlimSetSite, kDesignerMail, kArtistMail };

bool IsHost(QStringView text) {
    if (text.isEmpty() || text.size() > 253) return false;
    for (const QChar character : text)
        if (character.unicode() > 0x7F || !(character.isLetterOrNumber() || QStringView(u".-:_").contains(character)))
            return false;
    return true;
}

bool IsPort(QStringView text) {
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

// Only web pages: the address is handed to the document opener, which would
// also open local files and programs.
bool IsWebAddress(QStringView text) {
    const QUrl url(text.toString(), QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https")) &&
           !url.host().isEmpty();
}

// One address and nothing else: a mail link built from it must not gain a
// second recipient, a subject or a body.
bool IsMailAddress(QStringView text) {
    const qsizetype at = text.indexOf(u'@');
    if (at <= 0 || at != text.lastIndexOf(u'@') || at == text.size() - 1) return false;
    for (const QChar character : text)
        if (character.isSpace() || character.unicode() < 0x20 || QStringView(u"?&#,;:<>()[]\\\"'%/").contains(character))
            return false;
    return IsHost(text.sliced(at + 1));
}

}  // namespace

OnlineSettings::OnlineSettings(SettingsStore& store) : store_(store) {}

const QString& OnlineSettings::Section() {
    static const QString section = QStringLiteral("Online");
    return section;
}

const std::vector<OnlineSettings::Key>& OnlineSettings::Keys() {
    static const std::vector<Key> keys = {
        {QStringLiteral("ScoreServer"), QStringLiteral("localhost"), IsHost},
        {QStringLiteral("ScorePort"), QString::number(kDefaultScorePort), IsPort},
        {QStringLiteral("HomePageAddress"), QStringLiteral("http://localhost:5580"), IsWebAddress},
        // The competition server's page of sets, and no mail address until
        // someone who answers mail sets one. Earlier versions pointed them at
        // a domain we do not own.
        {QStringLiteral("PlimSetSite"), QStringLiteral("http://localhost:5580/plimsets/"), IsWebAddress,
         QStringLiteral("https://plimsets.quandrelo.org/")},
        {QStringLiteral("DesignerMailAddress"), QString(), IsMailAddress, QStringLiteral("designer@quandrelo.org")},
        {QStringLiteral("ArtistMailAddress"), QString(), IsMailAddress, QStringLiteral("artist@quandrelo.org")},
    };
    return keys;
}

QString OnlineSettings::Read(int index) {
    const Key& key = Keys()[static_cast<size_t>(index)];
    store_.Refresh();
    const QString stored = store_.Read(Section(), key.Name, key.Default).trimmed();
    return key.Accepts(stored) && !key.IsFormerDefault(stored) ? stored : key.Default;
}

QString OnlineSettings::ScoreServer() { return Read(kScoreServer); }
uint16_t OnlineSettings::ScorePort() { return static_cast<uint16_t>(Read(kScorePort).toUInt()); }
QString OnlineSettings::HomePageAddress() { return Read(kHomePage); }
QString OnlineSettings::PlimSetSite() { return Read(kPlimSetSite); }
QString OnlineSettings::DesignerMailAddress() { return Read(kDesignerMail); }
QString OnlineSettings::ArtistMailAddress() { return Read(kArtistMail); }

QString OnlineSettings::PlayerKey() {
    static const QString name = QStringLiteral("PlayerKey");
    store_.Refresh();
    const QString kept = store_.Read(Section(), name, {});
    const bool readable = kept.size() == static_cast<qsizetype>(kPlayerKeyLength) &&
                          std::all_of(kept.begin(), kept.end(), [](QChar c) {
                              return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                          });
    if (readable) return kept;
    // From the system's source: a key another player could guess would let
    // them take the name.
    quint32 words[kPlayerKeyLength / 8];
    QRandomGenerator::system()->fillRange(words);
    const QString made = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
    store_.Write(Section(), name, made);
    return store_.Save() ? made : QString();
}

}  // namespace quandrelo
