// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "game/Game.h"
#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"
#include "records/StoredValues.h"

namespace quandrelo {

class SettingsStore;

// The program's records as they are kept between runs.
struct PersistentRecords {
    GameState& State;
    Options& Settings;
    LifetimeCounters& Counters;
    HighScoreTable& HighScores;
};

// Moves every option, counter and high score between memory and the settings
// store: SaveSettings after nearly every change, LoadSettings once at start.
// What is stored, under which key and with which default is the table in
// StoredValues.h.
class SettingsPersistence final : public SettingsSaver {
    Q_DECLARE_TR_FUNCTIONS(SettingsPersistence)

public:
    // `appPath` is the program folder with its trailing "/", stored for information.
    SettingsPersistence(SettingsStore& store, PersistentRecords records, MessageBoxes& messages, QString appPath);

    // Writes all 169 values, and the online addresses the file lacks. A save
    // that fails is reported once per run; the game goes on either way. When
    // the save had to set an unreadable file aside, the player is told where.
    void SaveSettings() override;

    // Reads every value (a missing or unusable one gives its default) and
    // sizes the board by the size read. The main window marks its menus from
    // the records afterwards.
    void LoadSettings(Game& game);

private:
    StoredRecords Stored() const;
    void ReportFailure(const QString& reason);
    void ReportFileSetAside();

    SettingsStore& store_;
    PersistentRecords records_;
    MessageBoxes& messages_;
    QString appPath_;
    bool failureReported_ = false;
    QString reportedBackup_;
    std::optional<StoredSnapshot> lastSaved_;
};

}  // namespace quandrelo
