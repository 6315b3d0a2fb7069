#pragma once

#include "sets/SoundPlayer.h"

struct Mix_Chunk;

namespace quandrelo {

// Plays WAVE files through SDL2_mixer on one channel, so a new sound stops the
// one playing. The audio device is opened on the first sound; SDL's own
// environment variables (SDL_AUDIODRIVER and the rest) choose it as usual.
// Without any usable device the game plays silently but keeps its pace: a
// synchronous sound still takes the clip's length.
class SdlSoundPlayer final : public SoundPlayer {
public:
    static constexpr int kFrequency = 44100;
    // A small device buffer keeps the sound close to the click: 512 frames are
    // 11.6 ms at 44.1 kHz.
    static constexpr int kBufferFrames = 512;
    // Clips are held whole in memory: a larger file is not a sound effect.
    static constexpr qint64 kMaxClipBytes = 32 * 1024 * 1024;

    SdlSoundPlayer() = default;
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    void Play(const QString& wavPath, bool synchronous) override;

private:
    enum class Device { Unopened, Open, Unusable };

    bool EnsureOpen();
    void WaitUntilHeard(const Mix_Chunk& clip) const;

    Device device_ = Device::Unopened;
    Mix_Chunk* current_ = nullptr;
    int frequency_ = kFrequency;
    int bytesPerFrame_ = 4;
};

}  // namespace quandrelo
