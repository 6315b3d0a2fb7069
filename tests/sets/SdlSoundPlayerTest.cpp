// SPDX-License-Identifier: GPL-3.0-or-later
// The real SDL2_mixer player, heard through SDL's "disk" driver, which writes
// exactly what was mixed (S16 stereo at 44.1 kHz) to a file: clips play whole
// and in order, a new sound cuts the one playing, and files that are not WAVE
// sounds play nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <numbers>
#include <thread>
#include <utility>

#include "sets/SdlSoundPlayer.h"

namespace quandrelo {
namespace {

constexpr int kRate = 44100;

// S16 stereo frames of a sine tone.
QByteArray Tone(int milliseconds, double frequency, int amplitude) {
    const int frames = kRate * milliseconds / 1000;
    QByteArray samples(frames * 4, '\0');
    for (int i = 0; i < frames; ++i) {
        const auto value = int16_t(std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * (i + 1) / kRate)));
        qToLittleEndian(value, samples.data() + i * 4);
        qToLittleEndian(value, samples.data() + i * 4 + 2);
    }
    return samples;
}

QByteArray WaveFile(const QByteArray& samples) {
    QByteArray header(44, '\0');
    auto put32 = [&](int offset, uint32_t value) { qToLittleEndian(value, header.data() + offset); };
    auto put16 = [&](int offset, uint16_t value) { qToLittleEndian(value, header.data() + offset); };
    header.replace(0, 4, "RIFF");
    put32(4, uint32_t(36 + samples.size()));
    header.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 2);
    put32(24, kRate);
    put32(28, kRate * 4);
    put16(32, 4);
    put16(34, 16);
    header.replace(36, 4, "data");
    put32(40, uint32_t(samples.size()));
    return header + samples;
}

// How many frames of `clip`, from its first, follow `at` in `recording`.
qsizetype FramesMatching(const QByteArray& recording, qsizetype at, const QByteArray& clip) {
    qsizetype bytes = 0;
    while (bytes < clip.size() && at + bytes < recording.size() && recording[at + bytes] == clip[bytes]) ++bytes;
    return bytes / 4;
}

class SdlSoundPlayerTest : public ::testing::Test {
protected:
    SdlSoundPlayerTest() {
        // Read by SDL when the player opens the device, on its first sound.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(Path("out.raw")));
    }
    ~SdlSoundPlayerTest() override {
        qunsetenv("SDL_AUDIODRIVER");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    QString Path(const char* name) const { return folder.path() + u'/' + QLatin1String(name); }

    QString WriteClip(const char* name, const QByteArray& samples) { return Write(name, WaveFile(samples)); }
    QString Write(const char* name, const QByteArray& bytes) {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Returns once `samples` have been heard: the disk driver has written
    // them out, for which the device runs at its own pace.
    void WaitUntilRecorded(const QByteArray& samples) const {
        const auto latest = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        QFile file(Path("out.raw"));
        while (std::chrono::steady_clock::now() < latest) {
            if (file.open(QIODevice::ReadOnly) && file.readAll().indexOf(samples) >= 0) return;
            file.close();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "the samples were never heard";
    }

    // Closes the device, which flushes the recording, and returns it.
    QByteArray Recording() {
        player.reset();
        QFile file(Path("out.raw"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
    std::unique_ptr<SdlSoundPlayer> player = std::make_unique<SdlSoundPlayer>();
};

TEST_F(SdlSoundPlayerTest, ShortClipsPlayWholeAndInOrder) {
    const QByteArray first = Tone(30, 440, 8000);
    const QByteArray second = Tone(80, 1000, 16000);
    const QString firstPath = WriteClip("first.wav", first);
    const QString secondPath = WriteClip("second.wav", second);

    player->Play(firstPath, true);
    player->Play(secondPath, true);
    player->Play(firstPath, true);

    const QByteArray recording = Recording();
    const qsizetype firstAt = recording.indexOf(first);
    ASSERT_GE(firstAt, 0) << "the 30 ms clip was not heard whole";
    const qsizetype secondAt = recording.indexOf(second, firstAt + first.size());
    ASSERT_GE(secondAt, 0) << "the 80 ms clip was not heard whole after the first";
    EXPECT_GE(recording.indexOf(first, secondAt + second.size()), 0) << "the third clip was not heard whole";
}

TEST_F(SdlSoundPlayerTest, ANewSoundCutsTheOnePlaying) {
    // Long enough that however late the new sound is asked for, the long
    // clip is still playing.
    const QByteArray longClip = Tone(8000, 300, 12000);
    const QByteArray shortClip = Tone(80, 1000, 16000);
    const QString longPath = WriteClip("long.wav", longClip);
    const QString shortPath = WriteClip("short.wav", shortClip);

    player->Play(longPath, false);
    WaitUntilRecorded(longClip.left(4 * 441));
    player->Play(shortPath, true);

    const QByteArray recording = Recording();
    const qsizetype longAt = recording.indexOf(longClip.left(4 * 441));
    ASSERT_GE(longAt, 0) << "the long clip never started";
    const qsizetype longFrames = FramesMatching(recording, longAt, longClip);
    EXPECT_LT(longFrames, longClip.size() / 4) << "the long clip played to its end";
    const qsizetype shortAt = recording.indexOf(shortClip, longAt);
    ASSERT_GE(shortAt, 0) << "the new clip was not heard whole";
    // The cut and the new clip are two calls in a row; the device plays on in
    // between, so a busy machine may hear a moment of silence there.
    EXPECT_LE(shortAt, longAt + (longFrames + kRate / 2) * 4) << "the new clip waited for the long one";
}

TEST_F(SdlSoundPlayerTest, FilesThatAreNotPlayableWaveSoundsPlayNothing) {
    const QByteArray clip = Tone(30, 440, 8000);
    const QString good = WriteClip("good.wav", clip);
    const QString text = Write("text.wav", "not a sound\r\n");
    const QString badWave = Write("bad.wav", QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 24));

    player->Play(text, true);
    player->Play(badWave, true);
    player->Play(Path("missing.wav"), true);
    player->Play(folder.path(), true);
    player->Play(good, true);

    const QByteArray recording = Recording();
    const qsizetype at = recording.indexOf(clip);
    ASSERT_GE(at, 0);
    for (qsizetype i = 0; i < at; ++i) ASSERT_EQ(recording[i], '\0') << "something sounded before the clip";
}

// A header may claim far more sound than the file holds: the clip plays what
// is there.
TEST_F(SdlSoundPlayerTest, AClipClaimingMoreThanItsFileHoldsPlaysWhatIsThere) {
    const QByteArray clip = Tone(30, 440, 8000);
    QByteArray boastful = WaveFile(clip);
    qToLittleEndian(uint32_t(0x53000080), boastful.data() + 40);  // about 1.4 GB of sound
    player->Play(Write("boastful.wav", boastful), true);
    EXPECT_GE(Recording().indexOf(clip), 0);
}

// The disk driver's open of a named pipe lasts until someone reads the pipe: a
// device slow to open, as ALSA's probing is on a machine without sound. The
// listener reads it once let go; should no one let it go, because the test
// waits on the open itself, it gives up waiting after a while and says so.
class PipeListener {
public:
    explicit PipeListener(QByteArray pipe) : pipe_(std::move(pipe)) {
        thread_ = std::thread([this, released = release_.get_future()] {
            gaveUp_ = released.wait_for(std::chrono::seconds(30)) != std::future_status::ready;
            const int fd = ::open(pipe_.constData(), O_RDONLY);
            char buffer[4096];
            for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
                const std::lock_guard lock(lock_);
                recording_.append(buffer, n);
            }
            if (fd >= 0) ::close(fd);
            done_ = true;
        });
    }
    ~PipeListener() {
        Release();
        // Should the player never have opened the pipe, a writer of our own
        // lets the listener's open return.
        while (!done_) {
            const int fd = ::open(pipe_.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        thread_.join();
    }

    void Release() {
        if (!released_) release_.set_value();
        released_ = true;
    }
    // The pipe was opened before the test let the listener go.
    bool GaveUpWaiting() const { return gaveUp_; }
    bool Heard(const QByteArray& clip) {
        const std::lock_guard lock(lock_);
        return recording_.indexOf(clip) >= 0;
    }
    // Runs the event loop until `clip` has been heard, for half a minute at most.
    void RunUntilHeard(const QByteArray& clip) {
        const auto latest = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!Heard(clip) && std::chrono::steady_clock::now() < latest) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    QByteArray pipe_;
    std::promise<void> release_;
    bool released_ = false;
    std::atomic<bool> done_ = false, gaveUp_ = false;
    std::mutex lock_;
    QByteArray recording_;
    std::thread thread_;
};

class SdlSoundPlayerSlowOpenTest : public SdlSoundPlayerTest {
protected:
    SdlSoundPlayerSlowOpenTest() {
        const QByteArray pipe = QFile::encodeName(Path("pipe.raw"));
        EXPECT_EQ(mkfifo(pipe.constData(), 0600), 0);
        qputenv("SDL_DISKAUDIOFILE", pipe);
        listener = std::make_unique<PipeListener>(pipe);
    }
    ~SdlSoundPlayerSlowOpenTest() override {
        listener->Release();
        player.reset();  // closes the pipe: the listener reads to its end
        listener.reset();
    }

    int argc = 1;
    char name[16] = "sdl_sound_tests";
    char* argv[2] = {name, nullptr};
    QCoreApplication application{argc, argv};
    std::unique_ptr<PipeListener> listener;
};

TEST_F(SdlSoundPlayerSlowOpenTest, AFirstAsynchronousSoundDoesNotWaitForTheDeviceToOpen) {
    const QByteArray clip = Tone(80, 1000, 16000);
    const QString clipPath = WriteClip("clip.wav", clip);

    player->Play(clipPath, false);
    listener->Release();
    listener->RunUntilHeard(clip);

    EXPECT_FALSE(listener->GaveUpWaiting()) << "the sound waited for the device to open";
    EXPECT_TRUE(listener->Heard(clip)) << "the sound was not heard once the device had opened";
}

TEST_F(SdlSoundPlayerSlowOpenTest, OfTheSoundsAskedForWhileTheDeviceOpensOnlyTheNewestPlays) {
    const QByteArray older = Tone(80, 440, 8000);
    const QByteArray newer = Tone(80, 1000, 16000);
    const QString olderPath = WriteClip("older.wav", older);
    const QString newerPath = WriteClip("newer.wav", newer);

    player->Play(olderPath, false);
    QCoreApplication::processEvents();  // the open starts, and waits for the listener
    player->Play(newerPath, false);
    listener->Release();
    listener->RunUntilHeard(newer);

    EXPECT_FALSE(listener->GaveUpWaiting());
    EXPECT_TRUE(listener->Heard(newer));
    EXPECT_FALSE(listener->Heard(older.left(4 * 441))) << "a sound cut before it began was heard";
}

TEST_F(SdlSoundPlayerTest, WithoutAUsableDeviceASynchronousSoundStillTakesItsLength) {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const QString clip = WriteClip("clip.wav", Tone(200, 440, 8000));

    const auto start = std::chrono::steady_clock::now();
    player->Play(clip, true);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::seconds(30));  // it did not hang
}

}  // namespace
}  // namespace quandrelo
