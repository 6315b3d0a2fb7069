#include "platform/TransBlt.h"

#include <algorithm>

namespace quandrelo {

namespace {

bool Is32Bit(const QImage& image) {
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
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

    constexpr QRgb keyRgb = kTransparentKeyRgb & 0x00FFFFFF;
    for (int row = 0; row < height; ++row) {
        const QRgb* from = reinterpret_cast<const QRgb*>(src.constScanLine(skipY + row)) + skipX;
        QRgb* to = reinterpret_cast<QRgb*>(dest.scanLine(y + skipY + row)) + x + skipX;
        for (int column = 0; column < width; ++column) {
            const QRgb pixel = from[column];
            if ((pixel & 0x00FFFFFF) != keyRgb) to[column] = pixel | 0xFF000000;
        }
    }
    return true;
}

}  // namespace quandrelo
