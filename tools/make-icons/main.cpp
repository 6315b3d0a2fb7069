// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon for the desktop's icon theme from the built-in
// block strip: the first four blocks, two by two, as the main window shows it.
//
// usage: make-icons BLOCK-STRIP OUTPUT-FOLDER SIZE...
// writes OUTPUT-FOLDER/<SIZE>x<SIZE>/apps/org.quandrelo.Quandrelo.png
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace {

constexpr int kCell = 30;
constexpr int kBase = 64;  // two cells and their gaps; every size is drawn from it

bool NearBlack(QRgb pixel) { return qRed(pixel) + qGreen(pixel) + qBlue(pixel) < 48; }

// The strip's cells sit on black: clear the black that reaches a cell's corners,
// so the blocks' rounded corners show the desktop behind them.
void ClearCorners(QImage& cell) {
    QVector<QPoint> pending{{0, 0}, {kCell - 1, 0}, {0, kCell - 1}, {kCell - 1, kCell - 1}};
    while (!pending.isEmpty()) {
        const QPoint at = pending.takeLast();
        if (!cell.rect().contains(at) || qAlpha(cell.pixel(at)) == 0 || !NearBlack(cell.pixel(at))) continue;
        cell.setPixel(at, qRgba(0, 0, 0, 0));
        pending << at + QPoint(1, 0) << at - QPoint(1, 0) << at + QPoint(0, 1) << at - QPoint(0, 1);
    }
}

QImage BaseIcon(const QImage& strip) {
    QImage icon(kBase, kBase, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    for (int type = 0; type < 4; ++type) {
        QImage cell = strip.copy(type * kCell, 0, kCell, kCell).convertToFormat(QImage::Format_ARGB32);
        ClearCorners(cell);
        painter.drawImage(QPoint((type % 2) * 32 + 1, (type / 2) * 32 + 1), cell);
    }
    return icon;
}

// Whole multiples of the base keep the pixel art's edges; other sizes are
// smaller and read better averaged.
QImage AtSize(const QImage& base, int size) {
    const Qt::TransformationMode mode = size % kBase == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    return base.scaled(size, size, Qt::IgnoreAspectRatio, mode);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-icons BLOCK-STRIP OUTPUT-FOLDER SIZE...\n");
        return 64;
    }
    const QImage strip(QString::fromLocal8Bit(argv[1]));
    if (strip.width() < 4 * kCell || strip.height() < kCell) {
        std::fprintf(stderr, "make-icons: %s is not the block strip\n", argv[1]);
        return 65;
    }
    const QImage base = BaseIcon(strip.convertToFormat(QImage::Format_RGB32));
    for (int index = 3; index < argc; ++index) {
        const int size = QString::fromLatin1(argv[index]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "make-icons: bad size %s\n", argv[index]);
            return 64;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !AtSize(base, size).save(folder + "/org.quandrelo.Quandrelo.png")) {
            std::fprintf(stderr, "make-icons: cannot write %s\n", qPrintable(folder));
            return 73;
        }
    }
    return 0;
}
