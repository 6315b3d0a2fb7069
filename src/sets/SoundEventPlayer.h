// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/Ports.h"

namespace quandrelo {

struct Options;
class SetFiles;
class SoundPlayer;

// PlaySoundEvent: the one way the game makes a sound. Each event's file is
// looked up afresh in the current set's folder, then in the default set's.
class SoundEventPlayer final : public SoundEvents {
public:
    // `dataPath` is the folder that holds plimsets/ (see ProgramFolders), ending in "/".
    SoundEventPlayer(QString dataPath, const Options& options, const SetFiles& files, SoundPlayer& player,
                     SettingsSaver& settings);

    // SoundMode 3 plays and saves nothing; mode 2 does the same for the two
    // ordinary events, "clear" and "block". Otherwise the event's sound plays
    // ("block" synchronously, the rest asynchronously), if one is found, and
    // the settings are saved whether or not anything played.
    void PlaySoundEvent(std::string_view name) override;

private:
    QString FindSoundFile(const QString& fileName) const;

    QString dataPath_;
    const Options& options_;
    const SetFiles& files_;
    SoundPlayer& player_;
    SettingsSaver& settings_;
};

}  // namespace quandrelo
