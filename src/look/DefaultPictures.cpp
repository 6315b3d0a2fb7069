// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/DefaultPictures.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace quandrelo {

namespace {

// A picture the build decoded (tools/decode-picture): an 8-byte tag, the width
// and height, then the RGB32 rows.
QImage DecodedPicture(const QString& path) {
    const QResource resource(path);
    const auto* bytes = resource.data();
    constexpr qint64 kHeader = 16;
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < kHeader || std::memcmp(bytes, "RGB32", 6) != 0)
        return {};
    std::int32_t size[2];
    std::memcpy(size, bytes + 8, sizeof size);
    if (size[0] <= 0 || size[1] <= 0 || resource.size() != kHeader + qint64(size[0]) * size[1] * 4) return {};
    // Shown in place where the rows are aligned as QImage wants them: the
    // data lives as long as the program, and copying it would cost the start
    // a megabyte of fresh pages. Otherwise copied out.
    const auto* pixels = reinterpret_cast<const uchar*>(bytes + kHeader);
    if (reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0)
        return QImage(pixels, size[0], size[1], qsizetype(size[0]) * 4, QImage::Format_RGB32);
    QImage picture(size[0], size[1], QImage::Format_RGB32);
    for (int row = 0; row < size[1]; ++row)
        std::memcpy(picture.scanLine(row), bytes + kHeader + qint64(row) * size[0] * 4, size_t(size[0]) * 4);
    return picture;
}

}  // namespace

const QImage& DefaultBackground() {
    static const QImage picture = DecodedPicture(QStringLiteral(":/pictures/default-background.rgb32"));
    return picture;
}

const QImage& DefaultBlockStrip() {
    static const QImage picture = DecodedPicture(QStringLiteral(":/pictures/default-blocks.rgb32"));
    return picture;
}

}  // namespace quandrelo
