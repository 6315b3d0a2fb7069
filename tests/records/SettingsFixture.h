// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "platform/SettingsStore.h"
#include "records/SettingsPersistence.h"
#include "support/RecordingPorts.h"

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quandrelo::testing {

// Every save writes the 169 stored values; the first also adds the six online
// addresses, which later saves leave as they are.
constexpr int kKeysWritten = 169 + 6;

// A settings file in a fresh folder and the program's records around it.
struct SettingsFixture {
    SettingsFixture() { Open(); }

    // A new store and persistence on the same file, as at the next start.
    void Open() {
        persistence.reset();
        store = std::make_unique<SettingsStore>(path);
        persistence = std::make_unique<SettingsPersistence>(
            *store, PersistentRecords{records.state, records.options, records.counters, records.highScores},
            records.fake, appPath);
    }
    void Load() { persistence->LoadSettings(records.game); }
    void Save() { persistence->SaveSettings(); }

    void WriteFile(const QByteArray& bytes) const {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
    }
    QByteArray FileBytes() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // "Section/Key=value" for every key line of the file, in file order.
    QStringList FileKeys() const {
        QStringList keys;
        QString section;
        for (const QByteArray& raw : FileBytes().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(u'[')) section = line.mid(1, line.indexOf(u']') - 1);
            else if (line.contains(u'=')) keys << section + u'/' + line.left(line.indexOf(u'='));
        }
        return keys;
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Quandrelo.ini"));
    QString appPath = QStringLiteral("/opt/quandrelo/");
    GameFixture records;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SettingsPersistence> persistence;
};

}  // namespace quandrelo::testing
