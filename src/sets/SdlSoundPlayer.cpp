#include "sets/SdlSoundPlayer.h"
#include "sets/WaveChunks.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <utility>

namespace quandrelo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr int kChannel = 0;

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: SDL converts, and we know what the device plays.
    if (Mix_OpenAudioDevice(SdlSoundPlayer::kFrequency, AUDIO_S16SYS, 2, SdlSoundPlayer::kBufferFrames, nullptr, 0) ==
        0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Runs on the worker thread: no other SDL call is made until it has returned.
bool OpenDeviceOrDummy() {
    // SDL would otherwise take over Ctrl+C and the termination signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (OpenDevice()) return true;
    // No sound device or server: the dummy driver plays silence in real
    // time, so synchronous sounds keep the game's pace.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool open = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return open;
}

// The bytes of a RIFF WAVE file no larger than the cap; empty for anything else.
QByteArray ReadWaveFile(const QString& path) {
    std::error_code error;
    const auto status = std::filesystem::status(QFile::encodeName(path).toStdString(), error);
    if (status.type() != std::filesystem::file_type::regular) return {};  // a FIFO would block the open
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > SdlSoundPlayer::kMaxClipBytes) return {};
    QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
    ClampChunkSizes(bytes);
    return bytes;
}

}  // namespace

SdlSoundPlayer::SdlSoundPlayer() = default;

SdlSoundPlayer::~SdlSoundPlayer() {
    pendingTimer_.reset();
    if (device_ == Device::Opening) FinishOpening();
    if (device_ != Device::Open) return;
    Mix_HaltChannel(-1);
    if (current_) Mix_FreeChunk(current_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSoundPlayer::StartOpening() {
    opening_ = std::async(std::launch::async, OpenDeviceOrDummy);
    device_ = Device::Opening;
}

bool SdlSoundPlayer::FinishOpening() {
    if (device_ != Device::Opening) return device_ == Device::Open;
    const bool open = opening_.get();
    device_ = open ? Device::Open : Device::Unusable;
    if (!open) return false;
    Mix_AllocateChannels(1);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        frequency_ = frequency;
        bytesPerFrame_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    }
    return true;
}

void SdlSoundPlayer::PlayPendingOnceOpen() {
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    pendingTimer_->stop();
    const QByteArray bytes = std::exchange(pending_, {});
    if (FinishOpening() && !bytes.isEmpty()) PlayNow(bytes, false);
}

void SdlSoundPlayer::Play(const QString& wavPath, bool synchronous) {
    QByteArray bytes = ReadWaveFile(wavPath);
    if (bytes.isEmpty()) return;
    if (device_ == Device::Unopened) StartOpening();
    if (device_ == Device::Opening) {
        if (!synchronous && QCoreApplication::instance()) {
            pending_ = std::move(bytes);
            if (!pendingTimer_) {
                pendingTimer_ = std::make_unique<QTimer>();
                pendingTimer_->setInterval(std::chrono::milliseconds(5));
                pendingTimer_->callOnTimeout([this] { PlayPendingOnceOpen(); });
            }
            pendingTimer_->start();
            return;
        }
        // This sound replaces any waiting one, as it would cut it when heard.
        if (pendingTimer_) pendingTimer_->stop();
        pending_.clear();
        FinishOpening();
    }
    if (device_ == Device::Open) PlayNow(bytes, synchronous);
}

void SdlSoundPlayer::PlayNow(const QByteArray& bytes, bool synchronous) {
    Mix_Chunk* clip = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    if (!clip) return;  // not a WAVE file SDL can play: nothing sounds

    Mix_HaltChannel(kChannel);  // returns once the mixer has let go of the old clip
    if (current_) Mix_FreeChunk(current_);
    current_ = clip;
    if (Mix_PlayChannel(kChannel, clip, 0) < 0) return;
    if (synchronous) WaitUntilHeard(*clip);
}

void SdlSoundPlayer::WaitUntilHeard(const Mix_Chunk& clip) const {
    const auto frames = int64_t(clip.alen) / std::max(bytesPerFrame_, 1);
    const microseconds length(frames * 1'000'000 / frequency_);
    const microseconds buffer(int64_t(kBufferFrames) * 1'000'000 / frequency_);
    // A stalled device must not hold the game for longer than the clip itself.
    const Clock::time_point latest = Clock::now() + length + 4 * buffer;
    while (Mix_Playing(kChannel) && Clock::now() < latest) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The mixer is done with the clip a buffer or two before the last of it is heard.
    std::this_thread::sleep_for(2 * buffer);
}

}  // namespace quandrelo
