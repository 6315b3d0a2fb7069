// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sets/SoundPlayer.h"

#include <QByteArray>

#include <future>
#include <memory>

struct Mix_Chunk;
class QTimer;

namespace quandrelo {

// Plays WAVE files through SDL2_mixer on one channel, so a new sound stops the
// one playing. The audio device is opened on the first sound; SDL's own
// environment variables (SDL_AUDIODRIVER and the rest) choose it as usual.
// Without any usable device the game plays silently but keeps its pace: a
// synchronous sound still takes the clip's length.
//
// Opening the device can take a tenth of a second (SDL tries the drivers in
// turn), so it happens on a worker thread and the first sound never holds up
// the game. Under an event loop an asynchronous first sound starts the open on
// the loop's next turn and plays as soon as the device is open (only the
// newest sound asked for meanwhile; a later one would cut it anyway); a
// synchronous sound waits for the open. Apart from the open, every SDL call is
// made on the thread that plays.
class SdlSoundPlayer final : public SoundPlayer {
public:
    static constexpr int kFrequency = 44100;
    // A small device buffer keeps the sound close to the click: 512 frames are
    // 11.6 ms at 44.1 kHz.
    static constexpr int kBufferFrames = 512;
    // Clips are held whole in memory: a larger file is not a sound effect.
    static constexpr qint64 kMaxClipBytes = 32 * 1024 * 1024;

    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void Play(const QString& wavPath, bool synchronous) override;

private:
    enum class Device { Unopened, Opening, Open, Unusable };

    void StartOpening();
    // Waits for the worker's open, then readies the mixer; true when it is usable.
    bool FinishOpening();
    void PlayPendingOnceOpen();
    void PlayNow(const QByteArray& bytes, bool synchronous);
    void WaitUntilHeard(const Mix_Chunk& clip) const;

    Device device_ = Device::Unopened;
    std::future<bool> opening_;
    // The asynchronous sound asked for while the device opens.
    QByteArray pending_;
    std::unique_ptr<QTimer> pendingTimer_;
    Mix_Chunk* current_ = nullptr;
    int frequency_ = kFrequency;
    int bytesPerFrame_ = 4;
};

}  // namespace quandrelo
