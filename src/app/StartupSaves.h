// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include "game/Ports.h"

namespace quandrelo {

// Holds back the settings saves asked for while the program starts and makes
// one of them when released. A save waits on the disk (the file is flushed
// before it replaces the old one) for several milliseconds; the start's save
// (one more game started) can just as well land once the window shows.
class StartupSaves final : public SettingsSaver {
public:
    explicit StartupSaves(SettingsSaver& saver) : saver_(saver) {}

    void SaveSettings() override {
        if (holding_)
            pending_ = true;
        else
            saver_.SaveSettings();
    }

    // Makes the save held back, if any; every later save goes straight through.
    void Release() {
        holding_ = false;
        if (std::exchange(pending_, false)) saver_.SaveSettings();
    }

private:
    SettingsSaver& saver_;
    bool holding_ = true;
    bool pending_ = false;
};

}  // namespace quandrelo
