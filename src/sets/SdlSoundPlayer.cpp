// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/SdlSoundPlayer.h"
#include "sets/WaveChunks.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace quandrelo {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

constexpr int kChannel = 0;
// How often the event loop looks whether the device has opened.
constexpr std::chrono::milliseconds kOpenPolled(5);

// SDL2_mixer and the sixty-odd libraries it needs are loaded by the worker
// that opens the device, not by the dynamic loader before the game can start.
struct Sdl {
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_SetHintWithPriority) SetHintWithPriority = nullptr;
    decltype(&::SDL_ResetHint) ResetHint = nullptr;
    decltype(&::SDL_RWFromConstMem) RWFromConstMem = nullptr;
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

// Null when the libraries are not installed: the game then plays silently.
const Sdl* LoadSdl() {
    static const Sdl* const loaded = []() -> const Sdl* {
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        void* mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_LAZY | RTLD_LOCAL) : nullptr;
        if (!mixer) return nullptr;
        static Sdl functions;
        bool complete = true;
        const auto find = [&](void* library, auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            complete = complete && function;
        };
        find(sdl, functions.InitSubSystem, "SDL_InitSubSystem");
        find(sdl, functions.QuitSubSystem, "SDL_QuitSubSystem");
        find(sdl, functions.SetHint, "SDL_SetHint");
        find(sdl, functions.SetHintWithPriority, "SDL_SetHintWithPriority");
        find(sdl, functions.ResetHint, "SDL_ResetHint");
        find(sdl, functions.RWFromConstMem, "SDL_RWFromConstMem");
        find(mixer, functions.OpenAudioDevice, "Mix_OpenAudioDevice");
        find(mixer, functions.CloseAudio, "Mix_CloseAudio");
        find(mixer, functions.AllocateChannels, "Mix_AllocateChannels");
        find(mixer, functions.QuerySpec, "Mix_QuerySpec");
        find(mixer, functions.LoadWAV_RW, "Mix_LoadWAV_RW");
        find(mixer, functions.FreeChunk, "Mix_FreeChunk");
        find(mixer, functions.PlayChannel, "Mix_PlayChannel");
        find(mixer, functions.HaltChannel, "Mix_HaltChannel");
        find(mixer, functions.Playing, "Mix_Playing");
        return complete ? &functions : nullptr;
    }();
    return loaded;
}

// The functions, once LoadSdl has found them all.
const Sdl& Api() { return *LoadSdl(); }

bool OpenDevice() {
    if (Api().InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // No format changes allowed: SDL converts, and we know what the device plays.
    if (Api().OpenAudioDevice(SdlSoundPlayer::kFrequency, AUDIO_S16SYS, 2, SdlSoundPlayer::kBufferFrames, nullptr, 0) ==
        0)
        return true;
    Api().QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Runs on the worker thread: no other SDL call is made until it has returned.
bool OpenDeviceOrDummy() {
    if (!LoadSdl()) return false;
    // SDL would otherwise take over Ctrl+C and the termination signal.
    Api().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (OpenDevice()) return true;
    // No sound device or server: the dummy driver plays silence in real
    // time, so synchronous sounds keep the game's pace.
    Api().SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool open = OpenDevice();
    Api().ResetHint(SDL_HINT_AUDIODRIVER);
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
    Api().HaltChannel(-1);
    if (current_) Api().FreeChunk(current_);
    Api().CloseAudio();
    Api().QuitSubSystem(SDL_INIT_AUDIO);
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
    Api().AllocateChannels(1);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Api().QuerySpec(&frequency, &format, &channels) != 0) {
        frequency_ = frequency;
        bytesPerFrame_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    }
    return true;
}

void SdlSoundPlayer::PlayPendingOnceOpen() {
    if (device_ == Device::Unopened) {
        StartOpening();
        pendingTimer_->start(kOpenPolled);
        return;
    }
    if (opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    pendingTimer_->stop();
    const QByteArray bytes = std::exchange(pending_, {});
    if (FinishOpening() && !bytes.isEmpty()) PlayNow(bytes, false);
}

void SdlSoundPlayer::Play(const QString& wavPath, bool synchronous) {
    QByteArray bytes = ReadWaveFile(wavPath);
    if (bytes.isEmpty()) return;
    if (device_ == Device::Unopened || device_ == Device::Opening) {
        if (!synchronous && QCoreApplication::instance()) {
            // With an event loop the open starts on its first turn, after the
            // window has been shown: loading the libraries holds the dynamic
            // loader's lock, which the window's own plugins need meanwhile.
            pending_ = std::move(bytes);
            if (!pendingTimer_) {
                pendingTimer_ = std::make_unique<QTimer>();
                pendingTimer_->callOnTimeout([this] { PlayPendingOnceOpen(); });
            }
            if (!pendingTimer_->isActive()) pendingTimer_->start(device_ == Device::Unopened ? std::chrono::milliseconds(0) : kOpenPolled);
            return;
        }
        // This sound replaces any waiting one, as it would cut it when heard.
        if (pendingTimer_) pendingTimer_->stop();
        pending_.clear();
        if (device_ == Device::Unopened) StartOpening();
        FinishOpening();
    }
    if (device_ == Device::Open) PlayNow(bytes, synchronous);
}

void SdlSoundPlayer::PlayNow(const QByteArray& bytes, bool synchronous) {
    Mix_Chunk* clip = Api().LoadWAV_RW(Api().RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    if (!clip) return;  // not a WAVE file SDL can play: nothing sounds

    Api().HaltChannel(kChannel);  // returns once the mixer has let go of the old clip
    if (current_) Api().FreeChunk(current_);
    current_ = clip;
    if (Api().PlayChannel(kChannel, clip, 0) < 0) return;
    if (synchronous) WaitUntilHeard(*clip);
}

void SdlSoundPlayer::WaitUntilHeard(const Mix_Chunk& clip) const {
    const auto frames = int64_t(clip.alen) / std::max(bytesPerFrame_, 1);
    const microseconds length(frames * 1'000'000 / frequency_);
    const microseconds buffer(int64_t(kBufferFrames) * 1'000'000 / frequency_);
    // A stalled device must not hold the game for longer than the clip itself.
    const Clock::time_point latest = Clock::now() + length + 4 * buffer;
    while (Api().Playing(kChannel) && Clock::now() < latest) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The mixer is done with the clip a buffer or two before the last of it is heard.
    std::this_thread::sleep_for(2 * buffer);
}

}  // namespace quandrelo
