// SPDX-License-Identifier: GPL-3.0-or-later
// Decodes a picture into the raw form the program reads without a decoder:
// the text "RGB32", three zero bytes, the width and height as 32-bit numbers
// in the machine's order, then the pixels row by row as 32-bit 0xffRRGGBB.
//
// usage: decode-picture PICTURE OUTPUT
#include <QFile>
#include <QImage>

#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: decode-picture PICTURE OUTPUT\n");
        return 64;
    }
    const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "decode-picture: cannot read %s\n", argv[1]);
        return 65;
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "decode-picture: cannot write %s\n", argv[2]);
        return 73;
    }
    const std::int32_t size[2] = {picture.width(), picture.height()};
    output.write("RGB32\0\0\0", 8);
    output.write(reinterpret_cast<const char*>(size), sizeof size);
    for (int row = 0; row < picture.height(); ++row)
        output.write(reinterpret_cast<const char*>(picture.constScanLine(row)), picture.width() * 4);
    return output.flush() ? 0 : 74;
}
