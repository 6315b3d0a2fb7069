// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>

#include <optional>

#include "game/Ports.h"

namespace quandrelo {

class SettingsStore;

// The player's comforts that are no part of the game's own records: kept in
// a [Comforts] section of the settings file, which saving the game's values
// leaves alone.
class ComfortSettings {
public:
    ComfortSettings(SettingsStore& store, SettingsSaver& saver) : store_(store), saver_(saver) {}

    // Whether the group under the pointer is outlined with its points; on
    // unless the player switched it off.
    bool GroupPreview();
    void SetGroupPreview(bool on);

    // Where the main window's frame was when the program last closed. The
    // place is written when the window closes, and the close's save keeps it.
    std::optional<QPoint> WindowPlace();
    void SetWindowPlace(QPoint place);

private:
    SettingsStore& store_;
    SettingsSaver& saver_;
};

}  // namespace quandrelo
