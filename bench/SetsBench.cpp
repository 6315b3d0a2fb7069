// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a Plim Set for the largest board (decode both pictures, cut the
// strip, stretch the background to 1265 x 845), against a bare decode of the
// same files and a stretch of the background in the same run; and how soon a
// sound event's clip reaches the mixer, against the device buffer's length.

#include <benchmark/benchmark.h>

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "display/WorkSurfaces.h"
#include "game/GameState.h"
#include "game/Ports.h"
#include "sets/DiskSetFiles.h"
#include "sets/PlimSetLoader.h"
#include "sets/PlimSetMenu.h"
#include "sets/SdlSoundPlayer.h"
#include "sets/SoundEventPlayer.h"

namespace {

using namespace quandrelo;
using Clock = std::chrono::steady_clock;

constexpr int kLargestBoardWidth = 42 * 30 + 5;
constexpr int kLargestBoardHeight = 28 * 30 + 5;

QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 13) % 256, (x ^ y) % 256));
    return image;
}

// A program folder holding one full set, "stars".
struct SetOnDisk {
    SetOnDisk() {
        QDir(folder.path()).mkpath(QStringLiteral("plimsets/stars"));
        Noise(300, 30).save(Set() + "blocks.bmp", "BMP");
        Noise(720, 480).save(Set() + "background.jpg", "JPEG");
        QFile author(Set() + "author.txt");
        if (author.open(QIODevice::WriteOnly)) author.write("Bench\r\nStars\r\n 16777215 \r\n");
    }
    QString AppPath() const { return folder.path() + u'/'; }
    QString Set() const { return AppPath() + QStringLiteral("plimsets/stars/"); }

    QTemporaryDir folder;
};

class NoMarks final : public PlimSetMenuMarks {
public:
    void CheckPlimSetEntry(PlimSetEntry) override {}
};

// The loader over a full set on disk, with the set chosen.
struct StarsLoader {
    SetOnDisk disk;
    Options options = [] {
        Options chosen;
        chosen.PlimSetName = "stars";
        return chosen;
    }();
    NoMarks marks;
    DiskSetFiles files;
    PlimSetLoader loader{disk.AppPath(), options, marks, files};
};

void BM_LoadPlimSetOnTheLargestBoard(benchmark::State& state) {
    StarsLoader stars;
    WorkSurfaces surfaces;
    for (auto _ : state) {
        const LoadedPlimSet set = stars.loader.LoadPlimSet();
        surfaces.UsePlimSet(set.Strip, set.Background, set.TextColor);
        surfaces.ScaleBackground(kLargestBoardWidth, kLargestBoardHeight);
        benchmark::DoNotOptimize(surfaces.picScaleBG.constBits());
    }
    if (surfaces.picBG.size() != QSize(720, 480)) state.SkipWithError("the set's background was not loaded");
}
BENCHMARK(BM_LoadPlimSetOnTheLargestBoard)->Unit(benchmark::kMillisecond);

// The least any loader must do: decode both files and stretch the background.
void BM_BareDecodeAndStretch(benchmark::State& state) {
    SetOnDisk disk;
    for (auto _ : state) {
        const QImage strip(disk.Set() + "blocks.bmp");
        const QImage background(disk.Set() + "background.jpg");
        const QImage stretched =
            background.scaled(kLargestBoardWidth, kLargestBoardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        benchmark::DoNotOptimize(strip.constBits());
        benchmark::DoNotOptimize(stretched.constBits());
    }
}
BENCHMARK(BM_BareDecodeAndStretch)->Unit(benchmark::kMillisecond);

// The loader's own share: the set's files read and checked, nothing drawn;
// against the bare decode of the same two files.
void BM_LoadPlimSetFilesOnly(benchmark::State& state) {
    StarsLoader stars;
    for (auto _ : state) {
        const LoadedPlimSet set = stars.loader.LoadPlimSet();
        benchmark::DoNotOptimize(set.Background.constBits());
    }
}
BENCHMARK(BM_LoadPlimSetFilesOnly)->Unit(benchmark::kMillisecond);

void BM_BareDecode(benchmark::State& state) {
    SetOnDisk disk;
    for (auto _ : state) {
        const QImage strip(disk.Set() + "blocks.bmp");
        const QImage background(disk.Set() + "background.jpg");
        benchmark::DoNotOptimize(strip.constBits());
        benchmark::DoNotOptimize(background.constBits());
    }
}
BENCHMARK(BM_BareDecode)->Unit(benchmark::kMillisecond);

// Sound start latency: from PlaySoundEvent to the first mixed buffer that
// holds the clip. Runs on SDL's dummy driver unless SDL_AUDIODRIVER names
// another one.
std::atomic<bool> armed{false};
std::atomic<int64_t> heardAtNanoseconds{0};

void NoticeClip(void*, Uint8* stream, int length) {
    if (!armed.load()) return;
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i < length / 2; ++i)
        if (samples[i] != 0) {
            heardAtNanoseconds = Clock::now().time_since_epoch().count();
            armed = false;
            return;
        }
}

QByteArray WaveOfTone(int milliseconds) {
    const int frames = 44100 * milliseconds / 1000;
    QByteArray bytes(44 + frames * 4, '\0');
    auto put32 = [&](int offset, uint32_t value) { qToLittleEndian(value, bytes.data() + offset); };
    auto put16 = [&](int offset, uint16_t value) { qToLittleEndian(value, bytes.data() + offset); };
    bytes.replace(0, 4, "RIFF");
    put32(4, uint32_t(bytes.size() - 8));
    bytes.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, 2);
    put32(24, 44100);
    put32(28, 44100 * 4);
    put16(32, 4);
    put16(34, 16);
    bytes.replace(36, 4, "data");
    put32(40, uint32_t(frames * 4));
    for (int i = 0; i < frames * 2; ++i) qToLittleEndian<int16_t>(8000, bytes.data() + 44 + i * 2);
    return bytes;
}

class NoSave final : public SettingsSaver {
public:
    void SaveSettings() override {}
};

void BM_SoundStartLatency(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    SetOnDisk disk;
    QFile clip(disk.Set() + "newgame.wav");
    if (clip.open(QIODevice::WriteOnly)) clip.write(WaveOfTone(20));
    clip.close();
    Options options;
    options.PlimSetName = "stars";
    DiskSetFiles files;
    NoSave noSave;
    SdlSoundPlayer player;
    SoundEventPlayer sounds(disk.AppPath(), options, files, player, noSave);
    sounds.PlaySoundEvent("newgame");  // opens the device
    Mix_SetPostMix(NoticeClip, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    for (auto _ : state) {
        armed = true;
        const auto start = Clock::now();
        sounds.PlaySoundEvent("newgame");
        const auto giveUp = start + std::chrono::seconds(1);
        while (armed && Clock::now() < giveUp) std::this_thread::yield();
        if (armed) {
            state.SkipWithError("the clip never reached the mixer");
            break;
        }
        const auto heard = Clock::time_point(Clock::duration(heardAtNanoseconds.load()));
        state.SetIterationTime(std::chrono::duration<double>(heard - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(40));  // let the clip end: the next one starts in silence
    }
    Mix_SetPostMix(nullptr, nullptr);
    state.counters["buffer_ms"] = 1000.0 * SdlSoundPlayer::kBufferFrames / SdlSoundPlayer::kFrequency;
}
BENCHMARK(BM_SoundStartLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
