// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's built-in pictures: the 720 x 480 backdrop and the
// 300 x 30 block strip of the default set. Everything is computed, nothing is
// random, so running it again gives the same files.

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <array>
#include <cmath>
#include <cstdint>

#include "platform/TransBlt.h"

namespace {

// Each sprite is 30 px square, and the strip holds ten of them, making it 300 by 30.
constexpr int kSlot = 30;

// Small fixed-seed generator so the scattered lights land in the same places every run.
class Lcg {
public:
    // This 64-bit linear congruential step wraps modulo 2^64 by unsigned overflow.
    double Next() {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top 53 bits divided by 2^53 give a double in [0, 1) that is exactly representable.
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
    }

private:
    // The fixed starting state makes every run draw from the same sequence.
    uint64_t state_ = 20261214;
};

QImage DrawBackground() {
    QImage image(720, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A vertical gradient runs from dark blue at the top to near black at the bottom.
    QLinearGradient sky(0, 0, 0, 480);
    sky.setColorAt(0.0, QColor(18, 22, 52));
    sky.setColorAt(0.55, QColor(10, 12, 32));
    sky.setColorAt(1.0, QColor(4, 5, 14));
    painter.fillRect(image.rect(), sky);

    // A faint blue glow sits towards the top-left; its alpha reaches 0 at radius 420, so it fades
    // out across the canvas.
    QRadialGradient glow(QPointF(150, 90), 420);
    glow.setColorAt(0.0, QColor(40, 70, 120, 90));
    glow.setColorAt(1.0, QColor(40, 70, 120, 0));
    painter.fillRect(image.rect(), glow);

    // A purple counterpart sits near the bottom-right corner.
    QRadialGradient ember(QPointF(640, 430), 360);
    ember.setColorAt(0.0, QColor(90, 30, 80, 70));
    ember.setColorAt(1.0, QColor(90, 30, 80, 0));
    painter.fillRect(image.rect(), ember);

    // A faint lattice of tilted squares echoes the blocks without competing with them.
    painter.setPen(QPen(QColor(120, 150, 220, 18), 1.0));
    // Lines run at 45 degrees both ways, 40 px apart, forming diamonds. Starting k at -480 and
    // ending it past 1200 lets lines that begin off the canvas still cross it; for example, k =
    // -480 ends at (0, 480).
    for (int k = -480; k < 720 + 480; k += 40) {
        painter.drawLine(QPointF(k, 0), QPointF(k + 480, 480));
        painter.drawLine(QPointF(k + 480, 0), QPointF(k, 480));
    }

    // There is one generator for all the scattered shapes. Each light uses five draws and each
    // star four, so changing a count or an order moves everything drawn after it.
    Lcg random;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 28; ++i) {
        const QPointF centre(random.Next() * 720, random.Next() * 480);
        // Radii run from 8 to 42 px.
        const double radius = 8 + random.Next() * 34;
        const std::array<QColor, 3> tints{QColor(90, 130, 230), QColor(170, 90, 210), QColor(70, 190, 200)};
        // The tint is one of the three colours, chosen evenly.
        QColor tint = tints[static_cast<size_t>(random.Next() * 3) % 3];
        QRadialGradient light(centre, radius);
        // Alpha runs from 28 to 49 at the centre and falls to 0 at the rim.
        tint.setAlpha(28 + static_cast<int>(random.Next() * 22));
        light.setColorAt(0.0, tint);
        tint.setAlpha(0);
        light.setColorAt(1.0, tint);
        painter.setBrush(light);
        painter.drawEllipse(centre, radius, radius);
    }
    for (int i = 0; i < 90; ++i) {
        const QPointF star(random.Next() * 720, random.Next() * 480);
        // Stars are pale dots with alpha from 40 to 109 and radius from 0.6 to 1.5 px.
        painter.setBrush(QColor(200, 210, 255, 40 + static_cast<int>(random.Next() * 70)));
        const double size = 0.6 + random.Next() * 0.9;
        painter.drawEllipse(star, size, size);
    }
    return image;
}

struct BlockLook {
    QColor face;
    QChar letter;
    QColor ink;
};

void DrawBlock(QPainter& painter, int slot, const BlockLook& look) {
    // The block is inset 1.5 px on each side. Slot 2, for example, spans x 61.5 to 88.5, 27 px
    // wide.
    const QRectF cell(slot * kSlot + 1.5, 1.5, kSlot - 3, kSlot - 3);
    QLinearGradient shade(cell.topLeft(), cell.bottomRight());
    shade.setColorAt(0.0, look.face.lighter(135));
    shade.setColorAt(0.5, look.face);
    shade.setColorAt(1.0, look.face.darker(160));
    // The outline is a much darker version of the face, which sets the block apart from the black
    // strip.
    painter.setPen(QPen(look.face.darker(220), 1.0));
    painter.setBrush(shade);
    painter.drawRoundedRect(cell, 5, 5);

    // A translucent white line just below the top edge acts as a highlight.
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.2));
    painter.drawLine(QPointF(cell.left() + 4, cell.top() + 2.2), QPointF(cell.right() - 4, cell.top() + 2.2));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(look.ink);
    // The letter is centred in the cell and shifted half a pixel down.
    painter.drawText(cell.translated(0, 0.5), Qt::AlignCenter, QString(look.letter));
}

void DrawClear(QPainter& painter, int slot) {
    // The centre is the middle of the slot's 30 px square.
    const QPointF centre(slot * kSlot + 15, 15);
    QRadialGradient halo(centre, 14);
    halo.setColorAt(0.0, QColor(255, 255, 230));
    halo.setColorAt(0.35, QColor(255, 230, 120, 200));
    halo.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, 14, 14);

    QPainterPath star;
    // There are 16 points 22.5 degrees apart, starting straight up. Every fourth point reaches 14
    // px (up, right, down and left), the other even points reach 9 px (the diagonals), and the odd
    // points sit at 3 px between them.
    for (int point = 0; point < 16; ++point) {
        const double angle = point * M_PI / 8 - M_PI / 2;
        const double radius = point % 2 == 0 ? (point % 4 == 0 ? 14.0 : 9.0) : 3.0;
        const QPointF at = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        // Point 0 opens the path, and every later point extends it.
        point == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(star);
}

void DrawBomb(QPainter& painter, int slot) {
    const double left = slot * kSlot;
    // The body sits left of and below the slot's centre to leave the top-right corner for the
    // fuse.
    const QPointF centre(left + 13.5, 17.5);
    // The gradient's centre is offset up and to the left, giving the sphere a highlight on that
    // side.
    QRadialGradient metal(centre + QPointF(-3.5, -3.5), 12);
    metal.setColorAt(0.0, QColor(150, 155, 170));
    metal.setColorAt(0.45, QColor(60, 62, 72));
    metal.setColorAt(1.0, QColor(22, 22, 28));
    painter.setPen(QPen(QColor(110, 112, 125), 1.0));
    painter.setBrush(metal);
    painter.drawEllipse(centre, 10.5, 10.5);

    painter.setBrush(QColor(90, 92, 104));
    painter.drawRect(QRectF(left + 17, 5.5, 5, 4));
    QPainterPath fuse;
    fuse.moveTo(left + 20, 6);
    // The fuse curves up from the cap at (20, 6) to (25, 4), where the spark is centred.
    fuse.cubicTo(left + 21, 2, left + 24, 2, left + 25, 4);
    painter.setPen(QPen(QColor(200, 170, 120), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(fuse);

    QRadialGradient spark(QPointF(left + 25.5, 4.5), 4.5);
    spark.setColorAt(0.0, QColor(255, 255, 200));
    spark.setColorAt(0.5, QColor(255, 170, 40));
    spark.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(spark);
    painter.drawEllipse(QPointF(left + 25.5, 4.5), 4.5, 4.5);

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    // A white "1" is drawn over the body.
    painter.drawText(QRectF(left + 3, 7.5, 21, 21), Qt::AlignCenter, QStringLiteral("1"));
}

void DrawSkull(QPainter& painter, int slot) {
    const double left = slot * kSlot;
    const QColor bone(236, 230, 210);
    painter.setPen(QPen(QColor(150, 140, 120), 0.8));
    painter.setBrush(bone);
    QPainterPath head;
    head.addEllipse(QRectF(left + 5, 3, 20, 18));
    head.addRoundedRect(QRectF(left + 9, 15, 12, 10), 3, 3);
    // The dome and the jaw are merged into a single outline, so no edge is stroked where they
    // overlap.
    painter.drawPath(head.simplified());

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 16));
    painter.drawEllipse(QRectF(left + 8.5, 9.5, 5.5, 6));
    painter.drawEllipse(QRectF(left + 16, 9.5, 5.5, 6));
    QPainterPath nose;
    nose.moveTo(left + 15, 16);
    nose.lineTo(left + 13.5, 19);
    nose.lineTo(left + 16.5, 19);
    nose.closeSubpath();
    painter.drawPath(nose);
    painter.setPen(QPen(QColor(20, 16, 16), 1.0));
    // Three short vertical lines below the nose mark the teeth.
    for (double x : {12.5, 15.0, 17.5}) painter.drawLine(QPointF(left + x, 21.5), QPointF(left + x, 25));
}

QImage DrawBlockStrip() {
    // The strip is 300 by 30 on black, which shows around each block's rounded corners.
    QImage strip(10 * kSlot, kSlot, QImage::Format_RGB32);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const std::array<BlockLook, 7> looks{{
        {QColor(214, 52, 52), QChar('A'), QColor(255, 255, 255)},
        {QColor(52, 104, 222), QChar('B'), QColor(255, 255, 255)},
        {QColor(60, 176, 74), QChar('C'), QColor(10, 30, 10)},
        {QColor(236, 200, 48), QChar('D'), QColor(40, 30, 0)},
        {QColor(150, 70, 210), QChar('E'), QColor(255, 255, 255)},
        {QColor(240, 132, 36), QChar('F'), QColor(40, 16, 0)},
        {QColor(52, 196, 204), QChar('G'), QColor(0, 30, 36)},
    }};
    // Slots 0 to 6 hold the lettered blocks, and slots 7, 8 and 9 hold the clear, bomb and skull
    // sprites.
    for (int slot = 0; slot < 7; ++slot) DrawBlock(painter, slot, looks[static_cast<size_t>(slot)]);
    DrawClear(painter, 7);
    DrawBomb(painter, 8);
    DrawSkull(painter, 9);
    // Painting has to end before the pixels are edited directly below.
    painter.end();

    // The default set's sprites must draw as opaque squares: no pixel may
    // carry the transparent key; pure magenta is opaque.
    for (int y = 0; y < strip.height(); ++y) {
        // In Format_RGB32 each pixel is one 32-bit QRgb, so a scan line can be read as an array of
        // them.
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        // Only the colour bits are compared, because the top byte of an RGB32 pixel is not part of
        // the colour.
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (quandrelo::kTransparentKeyRgb & 0x00FFFFFF)) line[x] = qRgb(255, 0, 255);
    }
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Exactly one argument, the folder, is accepted.
    if (argc != 2) {
        err << "usage: make-default-pictures <assets folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString background = folder + QStringLiteral("/default-background.jpg");
    const QString blocks = folder + QStringLiteral("/default-blocks.bmp");
    // Each step returns on its first failure, so the strip is not written if the backdrop fails to
    // save.
    if (!DrawBackground().save(background, "JPG", 92)) {
        err << "cannot write " << background << "\n";
        return 1;
    }
    // The strip is converted to 24-bit RGB before saving as BMP, so each pixel's colour, the
    // replaced ones included, is stored exactly.
    if (!DrawBlockStrip().convertToFormat(QImage::Format_RGB888).save(blocks, "BMP")) {
        err << "cannot write " << blocks << "\n";
        return 1;
    }
    return 0;
}
