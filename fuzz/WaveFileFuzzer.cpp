// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as one of a set's sound files, played through the real player on
// SDL's silent dummy driver: a file that is not a playable WAVE file must play
// nothing, and no file may crash the game.

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "sets/SdlSoundPlayer.h"

namespace {

std::unique_ptr<QTemporaryDir> folder;
std::unique_ptr<quandrelo::SdlSoundPlayer> player;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("SDL_AUDIODRIVER", "dummy");
    folder = std::make_unique<QTemporaryDir>();
    player = std::make_unique<quandrelo::SdlSoundPlayer>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = folder->filePath(QStringLiteral("win.wav"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();
    // Asynchronous: the fuzzer must not wait out each clip's length.
    player->Play(path, false);
    return 0;
}
