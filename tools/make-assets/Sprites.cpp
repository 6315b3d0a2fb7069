// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sprites.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

#include "platform/TransBlt.h"

namespace assets {
namespace {

// Pixels equal to this colour are the ones treated as transparent. Every sprite here must use it
// for background and avoid it for paint.
constexpr QRgb kKey = quandrelo::kTransparentKeyRgb;
// Pure magenta is opaque: it stands in for any painted pixel that happens to hit the key exactly.
constexpr QRgb kNearKey = 0xFFFF00FF;

// Paints on a transparent ARGB32 canvas, so each pixel's alpha afterwards records how much of it
// the drawing covered. KeyedSprite thresholds that alpha, and OpaqueSprite composites the canvas
// over black.
QImage Paint(const std::function<void(QPainter&)>& draw) {
    QImage canvas(kSlot, kSlot, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
    return canvas;
}

// Drops the alpha. A painted pixel that lands exactly on the key colour would later read as a
// hole, so it is swapped for kNearKey.
QRgb Opaque(QRgb pixel) {
    const QRgb solid = qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
    return solid == kKey ? kNearKey : solid;
}

}  // namespace

// One 64-bit LCG step, where unsigned wrap-around acts as the modulus 2^64. The top 53 bits
// divided by 2^53 give [0, 1): the largest result is (2^53 - 1) / 2^53, which is just under 1.
double Lcg::Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
}

QImage KeyedSprite(const std::function<void(QPainter&)>& draw) {
    const QImage canvas = Paint(draw);
    QImage sprite(kSlot, kSlot, QImage::Format_RGB32);
    for (int y = 0; y < kSlot; ++y)
        for (int x = 0; x < kSlot; ++x) {
            const QRgb pixel = canvas.pixel(x, y);
            // An antialiased edge pixel with alpha 100 becomes key and one with alpha 140 becomes
            // solid, so sprite edges come out hard rather than blended.
            sprite.setPixel(x, y, qAlpha(pixel) >= 128 ? Opaque(pixel) : kKey);
        }
    return sprite;
}

QImage OpaqueSprite(const std::function<void(QPainter&)>& draw) {
    QImage sprite(kSlot, kSlot, QImage::Format_RGB32);
    // With a black ground, partly covered pixels blend toward black instead of leaving holes.
    // Every pixel then passes through Opaque, so no key colour survives even if a blend happens to
    // land on it.
    sprite.fill(Qt::black);
    {
        QPainter painter(&sprite);
        // The painter lives in its own block so that it finishes before the loop below reads and
        // rewrites the pixels.
        painter.drawImage(0, 0, Paint(draw));
    }
    for (int y = 0; y < kSlot; ++y)
        for (int x = 0; x < kSlot; ++x) sprite.setPixel(x, y, Opaque(sprite.pixel(x, y)));
    return sprite;
}

// A four-point halo star turned by pi/4 sits diagonally behind the upright star, giving eight rays
// in all.
QImage ClearSparkle(const MarkerTints& tints) {
    return KeyedSprite([&](QPainter& painter) {
        const QPointF centre(15, 15);
        QColor glow = tints.sparkle;
        QRadialGradient halo(centre, 11);
        halo.setColorAt(0.0, QColor(255, 255, 240));
        halo.setColorAt(0.5, glow);
        // The rim alpha of 150 stays above KeyedSprite's 128 threshold, so the outer halo keeps
        // its extent instead of turning into key.
        glow.setAlpha(150);
        halo.setColorAt(1.0, glow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(halo);
        painter.drawPath(StarPath(centre, 4, 14.5, 4.5, M_PI / 4));
        painter.setBrush(QColor(255, 255, 250));
        painter.setPen(QPen(tints.sparkle.darker(130), 0.8));
        painter.drawPath(StarPath(centre, 4, 14.5, 3.2));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255));
        painter.drawEllipse(centre, 2.6, 2.6);
    });
}

QImage OneBomb(const MarkerTints& tints) {
    return KeyedSprite([&](QPainter& painter) {
        // The body sits below and left of the slot centre, which leaves the top-right corner free
        // for the cap, fuse and spark.
        const QPointF centre(13.5, 17.5);
        QRadialGradient metal(centre + QPointF(-3.5, -3.5), 12);
        metal.setColorAt(0.0, tints.bomb.lighter(220));
        metal.setColorAt(0.45, tints.bomb);
        metal.setColorAt(1.0, tints.bomb.darker(250));
        painter.setPen(QPen(tints.bomb.darker(300), 1.2));
        painter.setBrush(metal);
        painter.drawEllipse(centre, 10.5, 10.5);

        painter.setBrush(tints.bomb.darker(150));
        painter.drawRect(QRectF(17, 5.5, 5, 4));
        QPainterPath fuse;
        fuse.moveTo(20, 6);
        fuse.cubicTo(21, 2, 24, 2, 25, 4);
        painter.setPen(QPen(QColor(200, 170, 120), 1.6));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(fuse);

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 190, 50));
        painter.drawPath(StarPath(QPointF(25.5, 4.0), 6, 4.2, 1.6));
        painter.setBrush(QColor(255, 255, 210));
        painter.drawEllipse(QPointF(25.5, 4.0), 1.3, 1.3);

        // The 21 x 21 box starting at (3, 7.5) is centred on (13.5, 18), so the digit sits on the
        // bomb body.
        DrawSign(painter, QRectF(3, 7.5, 21, 21), QStringLiteral("1"), QStringLiteral("DejaVu Sans"), 12,
                 QColor(255, 255, 255));
    });
}

QImage Skull(const MarkerTints& tints) {
    return KeyedSprite([&](QPainter& painter) {
        painter.setPen(QPen(tints.bone.darker(220), 1.2));
        painter.setBrush(tints.bone);
        QPainterPath head;
        head.setFillRule(Qt::WindingFill);  // the jaw overlaps the cranium: keep the overlap filled
        head.addEllipse(QRectF(5, 3, 20, 18));
        head.addRoundedRect(QRectF(9, 15, 12, 11), 3, 3);
        // simplified() merges the cranium and jaw into one outline, so the pen strokes only the
        // outer edge and not the jaw's top line across the face.
        painter.drawPath(head.simplified());

        const QColor hollow(24, 18, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(hollow);
        painter.drawEllipse(QRectF(8.5, 9.5, 5.5, 6));
        painter.drawEllipse(QRectF(16, 9.5, 5.5, 6));
        painter.drawPath(Polygon({{15, 16}, {13.3, 19.2}, {16.7, 19.2}}));
        painter.setPen(QPen(hollow, 1.1));
        for (double x : {12.5, 15.0, 17.5}) painter.drawLine(QPointF(x, 21.5), QPointF(x, 25.5));
    });
}

// Slots 0 to 6 hold block types 1 to 7, then slot 7 holds the sparkle, slot 8 the bomb and slot 9
// the skull. This layout relies on kBlockTypes being 7; otherwise the markers would overwrite
// blocks or leave gaps.
QImage SetStrip(const std::function<QImage(int type)>& block, const MarkerTints& tints) {
    std::array<QImage, 10> sprites;
    for (int type = 1; type <= kBlockTypes; ++type) sprites[static_cast<size_t>(type - 1)] = block(type);
    sprites[7] = ClearSparkle(tints);
    sprites[8] = OneBomb(tints);
    sprites[9] = Skull(tints);

    // The strip is 10 slots of 30 pixels side by side: 300 x 30.
    QImage strip(10 * kSlot, kSlot, QImage::Format_RGB32);
    QPainter painter(&strip);
    // Source mode copies each sprite's pixels exactly, key colour included, instead of blending
    // them with whatever is already in the strip.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int slot = 0; slot < 10; ++slot) painter.drawImage(slot * kSlot, 0, sprites[static_cast<size_t>(slot)]);
    return strip;
}

void DrawSign(QPainter& painter, const QRectF& box, const QString& sign, const QString& family, int pixelSize,
              const QColor& ink) {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, sign);
}

// Builds 2 * points corners, alternating outer and inner radius, each pi / points apart.
// Subtracting pi / 2 puts corner 0 straight up in Qt's downward-y coordinates. For example, a
// 4-point star has corners every 45 degrees, with outer points at up, right, down and left.
QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double rotation) {
    QPainterPath star;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double angle = rotation + corner * M_PI / points - M_PI / 2;
        const double radius = corner % 2 == 0 ? outer : inner;
        const QPointF at = centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        corner == 0 ? star.moveTo(at) : star.lineTo(at);
    }
    star.closeSubpath();
    return star;
}

QPainterPath Polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& corner : corners) {
        first ? path.moveTo(corner) : path.lineTo(corner);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// The image is filled with black because a newly constructed QImage's pixel data is not
// initialised.
QImage NewBackground() {
    QImage image(kBackgroundSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

QImage PaintedBackground(const std::function<void(QPainter&)>& draw) {
    QImage image = NewBackground();
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return image;
}

void Wash(QPainter& painter, QPointF from, QPointF to, const QColor& start, const QColor& end) {
    QLinearGradient wash(from, to);
    wash.setColorAt(0.0, start);
    wash.setColorAt(1.0, end);
    // painter.window() covers the whole device, so the gradient fills the entire canvas. Outside
    // the from-to span it pads with the end colours.
    painter.fillRect(painter.window(), wash);
}

}  // namespace assets
