// SPDX-License-Identifier: GPL-3.0-or-later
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
// never rewrites what they chose; each value is read afresh where it is used,
// and a value that cannot be used gives its default. A value that is only a
// default an earlier version wrote, and one we no longer stand behind, counts
// as absent.
class OnlineSettings final : public OnlineAddresses {
public:
    explicit OnlineSettings(SettingsStore& store);

    QString ScoreServer() override;          // a host name or address
    uint16_t ScorePort() override;           // 1 to 65535
    QString HomePageAddress() override;      // an http or https address
    QString PlimSetSite() override;          // an http or https address
    QString DesignerMailAddress() override;  // name@domain, or empty for none
    QString ArtistMailAddress() override;    // name@domain, or empty for none
    // Kept under PlayerKey in the same section, apart from the keys above:
    // the game writes it once, when it is first asked for or no longer reads.
    QString PlayerKey() override;

    struct Key {
        QString Name;
        QString Default;
        bool (*Accepts)(QStringView text);
        QString FormerDefault = {};  // what earlier versions wrote instead, if anything
        bool IsFormerDefault(QStringView text) const {
            return !FormerDefault.isEmpty() && text.trimmed() == FormerDefault;
        }
    };
    static const QString& Section();
    static const std::vector<Key>& Keys();

    // Writes every key the file lacks, or holds only at a former default,
    // with its default, so that a player finds it and the file says what the
    // game does; any other value is left alone. `Store` offers
    // Read(section, key, fallback), Contains(section, key) and
    // Write(section, key, text).
    template <typename Store>
    static void AddAbsentKeys(Store& store) {
        for (const Key& key : Keys())
            if (!store.Contains(Section(), key.Name) || key.IsFormerDefault(store.Read(Section(), key.Name, {})))
                store.Write(Section(), key.Name, key.Default);
    }

private:
    QString Read(int index);

    SettingsStore& store_;
};

}  // namespace quandrelo
