// SPDX-License-Identifier: GPL-3.0-or-later
#include "sets/BoundedPicture.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <cstdlib>

namespace quandrelo {

namespace {

// Room for the largest picture at four bytes a pixel, in whole MiB, plus one.
constexpr int kAllocationLimitMiB = kLargestSetPicture.width() * kLargestSetPicture.height() * 4 / (1024 * 1024) + 1;

bool Within(QSize size, QSize minimum) {
    return size.width() >= minimum.width() && size.height() >= minimum.height() &&
           size.width() <= kLargestSetPicture.width() && size.height() <= kLargestSetPicture.height();
}

// Qt reads an uncompressed bitmap that ends early as a success, with black
// where the missing rows would be; such a file counts as damaged.
bool IsTruncatedBitmap(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;
    const QByteArray header = file.read(54);
    if (header.size() < 54) return true;
    const auto at32 = [&](int offset) { return qFromLittleEndian<uint32_t>(header.constData() + offset); };
    const uint32_t pixelsOffset = at32(10);
    const uint32_t infoSize = at32(14);
    if (infoSize < 40) return false;  // the old OS/2 header: left to Qt
    const int64_t width = std::abs(static_cast<int64_t>(static_cast<int32_t>(at32(18))));
    const int64_t height = std::abs(static_cast<int64_t>(static_cast<int32_t>(at32(22))));
    const int64_t bitsPerPixel = qFromLittleEndian<uint16_t>(header.constData() + 28);
    const uint32_t compression = at32(30);
    constexpr uint32_t kUncompressed = 0, kBitFields = 3;
    if (compression != kUncompressed && compression != kBitFields) return false;
    const int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return file.size() < int64_t(pixelsOffset) + rowBytes * height;
}

}  // namespace

QImage ReadBoundedPicture(const QString& path, QSize minimum) {
    QImageReader reader(path);
    // A reader that cannot tell the size before decoding is still held back by
    // the allocation limit.
    reader.setAllocationLimit(kAllocationLimitMiB);
    const QSize claimed = reader.size();
    if (claimed.isValid() && !Within(claimed, minimum)) return {};
    if (reader.format() == "bmp" && IsTruncatedBitmap(path)) return {};
    QImage picture;
    if (!reader.read(&picture) || !Within(picture.size(), minimum)) return {};
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace quandrelo
