// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds and pictures the program ships: what the game's loaders expect of
// them, and that the build lays them out in the program folder.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/TransBlt.h"
#include "support/TestApplication.h"

namespace quandrelo {
namespace {

const QString kAssets = QStringLiteral(QUANDRELO_ASSETS_FOLDER) + '/';
const QString kProgramFolder = QStringLiteral(QUANDRELO_PROGRAM_FOLDER) + '/';

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Wave {
    bool pcm16 = false;
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;  // interleaved
    double Seconds() const { return channels && rate ? double(samples.size()) / channels / rate : 0.0; }
};

// Reads the chunks of a RIFF WAVE file; anything else gives an empty Wave.
Wave ParseWave(const QByteArray& bytes) {
    Wave wave;
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = qFromLittleEndian<quint32>(data + at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) return Wave{};
        if (id == "fmt " && size >= 16) {
            wave.pcm16 = qFromLittleEndian<quint16>(data + body) == 1 && qFromLittleEndian<quint16>(data + body + 14) == 16;
            wave.channels = qFromLittleEndian<quint16>(data + body + 2);
            wave.rate = static_cast<int>(qFromLittleEndian<quint32>(data + body + 4));
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2)
                wave.samples.push_back(static_cast<int16_t>(qFromLittleEndian<quint16>(data + body + i)));
        }
        at = body + size + (size & 1);
    }
    return wave;
}

struct ShippedSound {
    const char* name;
    double longestSeconds;
};

// "block" plays once for every cleared block and the next waits for it, so it must stay short.
const ShippedSound kSounds[] = {
    {"block", 0.1},  {"bomb", 1.2},    {"buzz", 1.2},   {"clear", 1.2}, {"highscore", 1.2},
    {"lose", 1.2},   {"newgame", 1.2}, {"streak", 1.2}, {"win", 1.2},
};

double RmsDbfs(const std::vector<int16_t>& samples) {
    double sum = 0;
    for (int16_t sample : samples) sum += double(sample) * sample;
    return samples.empty() ? -200.0 : 10.0 * std::log10(sum / samples.size() / (32768.0 * 32768.0));
}

// Every event is heard at about the same loudness: no sound drowns another.
TEST(ShippedSounds, AreShortPcmWavesOfOneLoudnessPeakingBelowFullScaleAndStartingAndEndingInSilence) {
    double quietest = 0, loudest = -200;
    for (const ShippedSound& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        const Wave wave = ParseWave(ReadAll(kAssets + "plimsets/default/" + sound.name + ".wav"));
        ASSERT_TRUE(wave.pcm16);
        EXPECT_TRUE(wave.channels == 1 || wave.channels == 2);
        EXPECT_EQ(wave.rate, 44100);
        EXPECT_GT(wave.Seconds(), 0.02);
        EXPECT_LT(wave.Seconds(), sound.longestSeconds);

        int peak = 0;
        for (int16_t sample : wave.samples) peak = std::max(peak, std::abs(int(sample)));
        EXPECT_LT(peak, 32767 * 9 / 10) << "too close to clipping";
        const double level = RmsDbfs(wave.samples);
        EXPECT_GT(level, -24.0) << "too quiet to hear beside other programs";
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
        // A clip that starts or stops away from zero clicks.
        EXPECT_LT(std::abs(int(wave.samples.front())), 330);
        EXPECT_LT(std::abs(int(wave.samples.back())), 330);
    }
    EXPECT_LE(loudest - quietest, 6.0) << "RMS levels from " << quietest << " to " << loudest << " dBFS";
}

struct BuiltInSet {
    const char* folder;
    const char* staged;  // the prefix of its two staged files
};

const BuiltInSet kSets[] = {
    {"Alternative", "alt"}, {"Balls", "bal"}, {"Bing", "bng"}, {"LineUp", "lin"}, {"Stars", "str"}, {"Triangles", "tri"},
};

QImage Slot(const QImage& strip, int slot) { return strip.copy(slot * 30, 0, 30, 30); }

bool IsKey(QRgb pixel) { return (pixel & 0x00FFFFFF) == (kTransparentKeyRgb & 0x00FFFFFF); }

bool HasKeyPixel(const QImage& sprite) {
    for (int y = 0; y < sprite.height(); ++y)
        for (int x = 0; x < sprite.width(); ++x)
            if (IsKey(sprite.pixel(x, y))) return true;
    return false;
}

// Pixels that a player without colour vision would see differ: a different
// grey, or the board showing through on one side only.
int VisiblyDifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const bool keyP = IsKey(p);
            const bool keyQ = IsKey(q);
            if (keyP != keyQ || (!keyP && std::abs(qGray(p) - qGray(q)) > 40)) ++count;
        }
    return count;
}

double MeanGrey(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

QRgb MeanColour(const QImage& image) {
    double red = 0, green = 0, blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    const double count = double(image.width()) * image.height();
    return qRgb(int(red / count), int(green / count), int(blue / count));
}

double RelativeLuminance(QRgb pixel) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The contrast ratio (1 to 21) of white text over the seven blocks as the
// board shows them, the background showing through their key-coloured
// pixels: the score and one-bomb count are drawn over the top rows of blocks.
double WhiteTextContrastOnBlocks(const QImage& strip, QRgb behind) {
    double luminance = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 7 * 30; ++x) {
            const QRgb pixel = strip.pixel(x, y);
            luminance += RelativeLuminance(IsKey(pixel) ? behind : pixel);
        }
    luminance /= 7 * 30 * 30;
    return 1.05 / (luminance + 0.05);
}

TEST(BuiltInSetPictures, AreDarkEnoughForWhiteTextAndStripsInTheStripLayout) {
    testing::TestApplication();
    for (const BuiltInSet& set : kSets) {
        SCOPED_TRACE(set.folder);
        QImageReader backgroundReader(kAssets + "ttemp/" + set.staged + "back.jpg");
        EXPECT_EQ(backgroundReader.format(), "jpeg");
        const QImage background = backgroundReader.read();
        ASSERT_EQ(background.size(), QSize(720, 480));
        EXPECT_LT(MeanGrey(background), 80.0);

        QImageReader stripReader(kAssets + "ttemp/" + set.staged + "block.bmp");
        EXPECT_EQ(stripReader.format(), "bmp");
        const QImage strip = stripReader.read().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(strip.size(), QSize(300, 30));
        // 3:1, the least for large text to read; the built-in sets' texts are white.
        EXPECT_GE(WhiteTextContrastOnBlocks(strip, MeanColour(background)), 3.0);

        // The clear sparkle, the one-bomb and the skull let the board show around them.
        for (int marker = 7; marker <= 9; ++marker) EXPECT_TRUE(HasKeyPixel(Slot(strip, marker))) << "slot " << marker;
        for (int a = 0; a < 7; ++a)
            for (int b = a + 1; b < 7; ++b)
                EXPECT_GT(VisiblyDifferentPixels(Slot(strip, a), Slot(strip, b)), 30)
                    << "block types " << a + 1 << " and " << b + 1;
    }
}

// The share of the cell where two sprites' outlines differ, the second turned
// by whichever multiple of 45 degrees brings it closest to the first.
double OutlineDifference(const QImage& a, const QImage& b) {
    const auto opaque = [](const QImage& sprite, double x, double y) {
        const int column = int(std::floor(x)), row = int(std::floor(y));
        return column >= 0 && row >= 0 && column < 30 && row < 30 && !IsKey(sprite.pixel(column, row));
    };
    int fewest = 30 * 30;
    for (int turn = 0; turn < 8; ++turn) {
        const double angle = turn * M_PI / 4, cosine = std::cos(angle), sine = std::sin(angle);
        int differing = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const double dx = x + 0.5 - 15, dy = y + 0.5 - 15;
                differing += opaque(a, x + 0.5, y + 0.5) !=
                             opaque(b, 15 + cosine * dx + sine * dy, 15 - sine * dx + cosine * dy);
            }
        fewest = std::min(fewest, differing);
    }
    return fewest / 900.0;
}

// Stars tells its blocks apart by their outlines first: no two may be the
// same figure turned.
TEST(BuiltInSetPictures, NoTwoStarsShareAnOutlineEvenTurned) {
    testing::TestApplication();
    const QImage strip = QImage(kAssets + "ttemp/strblock.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(strip.size(), QSize(300, 30));
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
            EXPECT_GT(OutlineDifference(Slot(strip, a), Slot(strip, b)), 0.10) << "block types " << a + 1 << " and " << b + 1;
}

// Each shipped file is in the build's program folder where the game's setup
// puts it; a staged picture may already have been moved into its set folder
// by a first run of the game there.
TEST(ProgramFolder, HoldsTheDefaultSoundsAndTheStagedPicturesOfTheBuild) {
    for (const ShippedSound& sound : kSounds) {
        const QString relative = QStringLiteral("plimsets/default/") + sound.name + ".wav";
        EXPECT_EQ(ReadAll(kProgramFolder + relative), ReadAll(kAssets + relative)) << relative.toStdString();
    }
    for (const BuiltInSet& set : kSets) {
        const struct {
            QString staged;
            QString installed;
        } pictures[] = {{QString(set.staged) + "back.jpg", "background.jpg"}, {QString(set.staged) + "block.bmp", "blocks.bmp"}};
        for (const auto& picture : pictures) {
            const bool staged = ReadAll(kProgramFolder + "ttemp/" + picture.staged) == ReadAll(kAssets + "ttemp/" + picture.staged);
            const bool installed = QFile::exists(kProgramFolder + "plimsets/" + set.folder + '/' + picture.installed);
            EXPECT_TRUE(staged || installed) << picture.staged.toStdString();
        }
    }
}

}  // namespace
}  // namespace quandrelo
