// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/SoundEventPlayer.h"

#include "game/GameState.h"
#include "sets/SetFiles.h"
#include "sets/SetFolders.h"
#include "sets/SoundPlayer.h"

namespace quandrelo {

namespace {

// Mode 1 plays every event and mode 3 plays none; any mode other than 1 or 3 skips only "clear"
// and "block".
constexpr uint8_t kAllSounds = 1;
constexpr uint8_t kNoSound = 3;

}  // namespace

SoundEventPlayer::SoundEventPlayer(QString dataPath, const Options& options, const SetFiles& files,
                                   SoundPlayer& player, SettingsSaver& settings)
    : dataPath_(std::move(dataPath)), options_(options), files_(files), player_(player), settings_(settings) {}

void SoundEventPlayer::PlaySoundEvent(std::string_view name) {
    if (options_.SoundMode == kNoSound) return;
    const bool ordinary = name == "clear" || name == "block";
    if (ordinary && options_.SoundMode != kAllSounds) return;
    // The length of the block sound paces the clearing of a group.
    const bool synchronous = name == "block";

    // The view is converted with its explicit length, since it need not end in a NUL; the event
    // "win" looks for "win.wav".
    const QString path = FindSoundFile(SoundFileName(QString::fromUtf8(name.data(), qsizetype(name.size()))));
    if (!path.isEmpty()) player_.Play(path, synchronous);
    settings_.SaveSettings();
}

QString SoundEventPlayer::FindSoundFile(const QString& fileName) const {
    // The chosen set is tried first, then the default one. A set name that would leave the sets
    // root finds no folder, so the lookup falls through to the default.
    for (const QString& setName : {QString::fromStdString(options_.PlimSetName), kDefaultSetName}) {
        const QString folder = FindPlimSetFolder(files_, dataPath_, setName);
        if (folder.isEmpty()) continue;
        const QString path = files_.FindPresentFile(folder, fileName);
        if (!path.isEmpty()) return path;
    }
    return {};
}

}  // namespace quandrelo
