// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TransBlt.h"

#include <algorithm>

namespace quandrelo {

namespace {

constexpr QRgb kKeyRgb = kTransparentKeyRgb & 0x00FFFFFF;

bool Is32Bit(const QImage& image) {
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// Branch-free over distinct rows so the compiler can vectorise it.
void BlendRow(QRgb* __restrict to, const QRgb* __restrict from, int width) {
    for (int column = 0; column < width; ++column) {
        const QRgb pixel = from[column];
        to[column] = (pixel & 0x00FFFFFF) == kKeyRgb ? to[column] : pixel | 0xFF000000;
    }
}

}  // namespace

bool TransBlt(QImage& dest, int x, int y, int w, int h, const QImage& src) {
    if (w <= 0 || h <= 0 || !Is32Bit(dest) || !Is32Bit(src)) return false;

    // The source is always read from its own top-left corner, so clipping the
    // destination's left or top edge skips the same number of source pixels.
    const int skipX = std::max(0, -x);
    const int skipY = std::max(0, -y);
    const int width = std::min({w, src.width(), dest.width() - x}) - skipX;
    const int height = std::min({h, src.height(), dest.height() - y}) - skipY;
    if (width <= 0 || height <= 0) return true;

    // Rows are addressed from the base pointers: scanLine() on a writable image
    // checks for sharing on every call.
    uchar* destBits = dest.bits();
    if (destBits == src.constBits()) return false;  // one image as both: the rows would overlap
    const qsizetype srcStride = src.bytesPerLine();
    const qsizetype destStride = dest.bytesPerLine();
    const uchar* srcRow = src.constBits() + skipY * srcStride + skipX * qsizetype(sizeof(QRgb));
    uchar* destRow = destBits + (y + skipY) * destStride + (x + skipX) * qsizetype(sizeof(QRgb));
    for (int row = 0; row < height; ++row, srcRow += srcStride, destRow += destStride)
        BlendRow(reinterpret_cast<QRgb*>(destRow), reinterpret_cast<const QRgb*>(srcRow), width);
    return true;
}

bool CoversWholly(const QImage& src, int w, int h) {
    if (!Is32Bit(src) || src.width() < w || src.height() < h) return false;
    for (int row = 0; row < h; ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(row));
        for (int column = 0; column < w; ++column)
            if ((from[column] & 0x00FFFFFF) == kKeyRgb) return false;
    }
    return true;
}

}  // namespace quandrelo
