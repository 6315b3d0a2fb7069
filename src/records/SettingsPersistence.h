#pragma once

#include <QString>
#include <optional>

#include "game/Game.h"
#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"

namespace quandrelo {

class MainMenuSync;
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
class SettingsPersistence final : public SettingsSaver {
public:
    // `appPath` is the program folder with its trailing "/", stored for information.
    SettingsPersistence(SettingsStore& store, PersistentRecords records, MessageBoxes& messages, QString appPath);

    // Writes all 119 values. A save that fails is reported once per run; the
    // game goes on either way.
    void SaveSettings() override;

    // Reads every value (a missing or unusable one gives its default) and
    // brings the main window's menus into line with them.
    void LoadSettings(Game& game, MainMenuSync& menus);

private:
    // Everything SaveSettings writes, to tell a save that changes nothing.
    struct Saved {
        GameState Game;  // only SizeOption and BlockTypes are compared
        Options Settings;
        LifetimeCounters Counters;
        HighScoreTable HighScores;
        bool operator==(const Saved& other) const;
    };
    Saved Current() const;
    void WriteAll();

    SettingsStore& store_;
    PersistentRecords records_;
    MessageBoxes& messages_;
    QString appPath_;
    bool failureReported_ = false;
    std::optional<Saved> lastSaved_;
};

}  // namespace quandrelo
