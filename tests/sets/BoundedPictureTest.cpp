// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a set's pictures: damaged and hostile files give no picture (so the
// built-in one stands in) and never make the game allocate much.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include <sys/resource.h>

#include "sets/BoundedPicture.h"
#include "SetFolderFixture.h"

namespace quandrelo {
namespace {

// A strip must be at least this size; the cases below refuse 299 by 30 and 300 by 29.
constexpr QSize kStripMinimum{300, 30};

// The peak resident size never falls, so a difference of two readings shows only whether the code
// between them raised the peak.
long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A 24-bit BMP header that claims width x height, followed by no pixels at all.
QByteArray BmpHeaderClaiming(int32_t width, int32_t height) {
    // 54 bytes hold the 14-byte file header and the 40-byte info header, with nothing after them.
    QByteArray bytes(54, '\0');
    auto put32 = [&](int offset, uint32_t value) { qToLittleEndian(value, bytes.data() + offset); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The size field claims 3 bytes per pixel after the header, so the file says it is far longer
    // than it is.
    put32(2, 54u + uint32_t(width) * 3u * uint32_t(height));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    // One plane and 24 bits per pixel, the values a plain BMP reader expects.
    qToLittleEndian<uint16_t>(1, bytes.data() + 26);
    qToLittleEndian<uint16_t>(24, bytes.data() + 28);
    return bytes;
}

QByteArray Encoded(const QImage& picture, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QImage Noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // Each pixel differs from its neighbours, so the encoded files carry real data to cut through.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
    return image;
}

class BoundedPictureTest : public testing::SetFolderFixture {};

TEST_F(BoundedPictureTest, ReadsAGoodPictureAsRgb32AtItsOwnSize) {
    // Stored as RGB888 so the BMP is 24-bit; the read must still give RGB32 with this exact
    // colour.
    const QImage strip = testing::Filled(300, 30, qRgb(254, 0, 255)).convertToFormat(QImage::Format_RGB888);
    WritePicture("blocks.bmp", strip, "BMP");
    WritePicture("larger.bmp", testing::Filled(400, 40, qRgb(1, 2, 3)), "BMP");
    WritePicture("background.jpg", Noise(100, 50), "JPEG");

    const QImage read = ReadBoundedPicture(At("blocks.bmp"), kStripMinimum);
    EXPECT_EQ(read.format(), QImage::Format_RGB32);
    EXPECT_EQ(read.size(), QSize(300, 30));
    EXPECT_EQ(read.pixel(5, 5), qRgb(254, 0, 255));  // the key colour survives
    EXPECT_EQ(ReadBoundedPicture(At("larger.bmp"), kStripMinimum).size(), QSize(400, 40));
    // A 1 by 1 minimum accepts any picture with pixels.
    EXPECT_EQ(ReadBoundedPicture(At("background.jpg"), QSize(1, 1)).size(), QSize(100, 50));
}

TEST_F(BoundedPictureTest, DamagedOrWronglySizedPicturesGiveNothing) {
    const QByteArray jpeg = Encoded(Noise(720, 480), "JPEG");
    const QByteArray bmp = Encoded(Noise(300, 30), "BMP");
    const struct {
        const char* what;
        QByteArray bytes;
        QSize minimum;
    } cases[] = {
        {"a text file", "this is not a picture\r\n", kStripMinimum},
        {"an empty file", "", QSize(1, 1)},
        {"a JPEG cut inside its header", jpeg.left(100), QSize(1, 1)},
        {"a BMP cut inside its pixels", bmp.left(bmp.size() / 2), kStripMinimum},
        {"a strip narrower than ten slots", Encoded(Noise(299, 30), "BMP"), kStripMinimum},
        {"a strip lower than a slot", Encoded(Noise(300, 29), "BMP"), kStripMinimum},
        {"a picture wider than the cap", Encoded(Noise(4097, 8), "PNG"), QSize(1, 1)},
        {"a picture taller than the cap", Encoded(Noise(8, 4097), "PNG"), QSize(1, 1)},
    };
    for (const auto& c : cases) {
        // Every case overwrites the same file, so no earlier case can leak into a later one.
        Write(QStringLiteral("picture.bmp"), c.bytes);
        EXPECT_TRUE(ReadBoundedPicture(At("picture.bmp"), c.minimum).isNull()) << c.what;
    }
    EXPECT_TRUE(ReadBoundedPicture(At("missing.bmp"), QSize(1, 1)).isNull());
    // 4096 passes where 4097 in either direction fails, so the cap includes 4096.
    EXPECT_FALSE(ReadBoundedPicture(WritePicture("cap.png", Noise(4096, 8), "PNG"), QSize(1, 1)).isNull());
}

TEST_F(BoundedPictureTest, AHeaderClaimingAHugeSizeAllocatesNothingLarge) {
    Write("bomb.bmp", BmpHeaderClaiming(100000, 100000));
    Write("wide.bmp", BmpHeaderClaiming(100000, 30));
    // The peak is read after the files are written, so only the reads are measured.
    const long before = PeakMemoryKiB();

    EXPECT_TRUE(ReadBoundedPicture(At("bomb.bmp"), kStripMinimum).isNull());
    EXPECT_TRUE(ReadBoundedPicture(At("wide.bmp"), kStripMinimum).isNull());

    // The bomb claims 100000 x 100000 x 3 bytes, about 30 GB, so allocating anything near the
    // claimed size would pass 16 MiB.
    EXPECT_LT(PeakMemoryKiB() - before, 16 * 1024);
}

TEST_F(BoundedPictureTest, ATruncatedJpegThatQtStillDecodesKeepsItsSize) {
    // Qt fills what is missing of some truncated JPEGs with grey and calls it
    // a success: such a picture is used as it comes.
    const QByteArray jpeg = Encoded(Noise(720, 480), "JPEG");
    // Keeping two thirds leaves the header whole and cuts into the pixel data.
    Write("background.jpg", jpeg.left(jpeg.size() * 2 / 3));
    const QImage read = ReadBoundedPicture(At("background.jpg"), QSize(1, 1));
    EXPECT_EQ(read.size(), QSize(720, 480));
}

}  // namespace
}  // namespace quandrelo
