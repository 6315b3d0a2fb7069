// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace quandrelo {

QImage MakeSurface(int width, int height) {
    QImage surface(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    surface.fill(Qt::black);
    return surface;
}

void EnsureSurface(QImage& surface, int width, int height) {
    if (surface.width() != width || surface.height() != height || surface.format() != QImage::Format_RGB32)
        surface = MakeSurface(width, height);
}

void CopyRect(QImage& dest, int dx, int dy, int width, int height, const QImage& src, int sx, int sy) {
    if (src.depth() != 32 || dest.depth() != 32) return;
    // Clip against the left/top edges of both images, then the right/bottom ones.
    const int skipX = std::max({0, -dx, -sx});
    const int skipY = std::max({0, -dy, -sy});
    dx += skipX, sx += skipX, width -= skipX;
    dy += skipY, sy += skipY, height -= skipY;
    width = std::min({width, dest.width() - dx, src.width() - sx});
    height = std::min({height, dest.height() - dy, src.height() - sy});
    if (width <= 0 || height <= 0) return;
    const size_t bytes = static_cast<size_t>(width) * sizeof(QRgb);
    // From the base pointers: scanLine() on a writable image checks for sharing on every call.
    const qsizetype srcStride = src.bytesPerLine();
    const qsizetype destStride = dest.bytesPerLine();
    uchar* destRow = dest.bits() + dy * destStride + dx * qsizetype(sizeof(QRgb));
    const uchar* srcRow = src.constBits() + sy * srcStride + sx * qsizetype(sizeof(QRgb));
    for (int row = 0; row < height; ++row, destRow += destStride, srcRow += srcStride)
        std::memmove(destRow, srcRow, bytes);
}

void FillBlack(QImage& dest, const QRect& area) {
    const QRect clipped = area.intersected(dest.rect());
    if (clipped.isEmpty() || dest.depth() != 32) return;
    for (int row = clipped.top(); row <= clipped.bottom(); ++row)
        std::fill_n(reinterpret_cast<QRgb*>(dest.scanLine(row)) + clipped.left(), clipped.width(), qRgb(0, 0, 0));
}

QImage Stretched(const QImage& src, int sx, int sy, int sw, int sh, int dw, int dh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return {};
    const QImage src32 = src.depth() == 32 ? src : src.convertToFormat(QImage::Format_RGB32);
    QImage source;
    if (src32.format() == QImage::Format_RGB32 && sx == 0 && sy == 0 && src32.width() == sw && src32.height() == sh) {
        source = src32;  // the whole picture: no copy
    } else {
        source = MakeSurface(sw, sh);
        CopyRect(source, 0, 0, sw, sh, src32, sx, sy);
    }
    // Bilinear through the painter: within a level or so of QImage's smooth
    // scaling here (the backgrounds are stretched between half and twice
    // their size) at a quarter of the time, which a start waits for.
    QImage stretched(dw, dh, QImage::Format_RGB32);
    QPainter painter(&stretched);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, dw, dh), source);
    return stretched;
}

void StretchCopy(QImage& dest, int dx, int dy, int dw, int dh, const QImage& src, int sx, int sy, int sw, int sh) {
    const QImage stretched = Stretched(src, sx, sy, sw, sh, dw, dh);
    if (!stretched.isNull()) CopyRect(dest, dx, dy, dw, dh, stretched, 0, 0);
}

}  // namespace quandrelo
