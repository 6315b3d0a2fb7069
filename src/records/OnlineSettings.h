#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

#include "online/OnlineAddresses.h"

namespace quandrelo {

class SettingsStore;

// The addresses of the online features, kept in the [Online] section of the
// settings file. A player or an administrator edits them by hand, so the game
// never rewrites them; each value is read afresh where it is used, and a
// value that cannot be used gives its default.
class OnlineSettings final : public OnlineAddresses {
public:
    explicit OnlineSettings(SettingsStore& store);

    QString ScoreServer() override;          // a host name or address
    uint16_t ScorePort() override;           // 1 to 65535
    QString HomePageAddress() override;      // an http or https address
    QString PlimSetSite() override;          // an http or https address
    QString DesignerMailAddress() override;  // name@domain
    QString ArtistMailAddress() override;    // name@domain

    struct Key {
        QString Name;
        QString Default;
        bool (*Accepts)(QStringView text);
    };
    static const QString& Section();
    static const std::vector<Key>& Keys();

    // Writes every key the file lacks with its default, so that a player can
    // find it; a key present, whatever its value, is left alone. `Store`
    // offers Contains(section, key) and Write(section, key, text).
    template <typename Store>
    static void AddAbsentKeys(Store& store) {
        for (const Key& key : Keys())
            if (!store.Contains(Section(), key.Name)) store.Write(Section(), key.Name, key.Default);
    }

private:
    QString Read(int index);

    SettingsStore& store_;
};

}  // namespace quandrelo
