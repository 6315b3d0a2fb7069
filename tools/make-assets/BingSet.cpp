// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

// A comic page at night: burst rays from one corner and halftone dots that
// grow towards the other.
QImage Background() {
    return PaintedBackground([](QPainter& painter) {
        Wash(painter, {0, 0}, {720, 480}, QColor(46, 18, 64), QColor(16, 10, 36));

        // The burst's origin lies near the top-right of the 720 by 480 picture.
        const QPointF burst(600, 90);
        painter.setPen(Qt::NoPen);
        // The full turn is split into 24 wedges of 15 degrees each. Stepping by two draws only the
        // even ones, so 12 rays alternate with gaps. Ray 0 spans 0 to 15 degrees.
        for (int ray = 0; ray < 24; ray += 2) {
            const double from = ray * M_PI / 12, to = (ray + 1) * M_PI / 12;
            painter.setBrush(QColor(120, 60, 150, 26));
            // Rays 1200 pixels long reach past every edge of the picture from the burst point.
            painter.drawPath(Polygon({burst, burst + 1200 * QPointF(std::cos(from), std::sin(from)),
                                      burst + 1200 * QPointF(std::cos(to), std::sin(to))}));
        }
        for (int y = 6; y < 480; y += 14)
            for (int x = (y / 14) % 2 * 7 + 6; x < 720; x += 14) {
                // Reach is the distance from the bottom-left corner (0, 480) divided by the
                // diagonal, so it is 0 there and 1 at the top-right.
                const double reach = std::hypot(x - 0.0, y - 480.0) / std::hypot(720.0, 480.0);
                const double radius = 4.2 * (1.0 - reach);
                // Dots below 0.6 pixels are skipped. At (706, 6), reach is about 0.98 and the
                // radius about 0.08, so no dot is drawn.
                if (radius < 0.6) continue;
                painter.setBrush(QColor(255, 90, 170, 34));
                painter.drawEllipse(QPointF(x, y), radius, radius);
            }
    });
}

QImage Bubble(const QString& sign, const QColor& colour) {
    return KeyedSprite([&](QPainter& painter) {
        painter.setPen(QPen(QColor(16, 12, 20), 2.2));
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(15, 15), 12.8, 12.8);

        painter.setPen(QPen(QColor(255, 255, 255, 220), 2.0, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // Qt measures arc angles in sixteenths of a degree from three o'clock, counter-clockwise.
        // Starting at 100 degrees and spanning 60 places the highlight on the upper left of the
        // bubble.
        painter.drawArc(QRectF(6.5, 6.5, 17, 17), 100 * 16, 60 * 16);

        DrawSign(painter, QRectF(2, 2.5, 26, 26), sign, QStringLiteral("Comic Neue"), 21, QColor(16, 12, 20));
    });
}

}  // namespace

SetPictures DrawBing() {
    const QColor colours[kBlockTypes] = {QColor(255, 70, 110), QColor(40, 170, 255), QColor(120, 230, 60),
                                         QColor(255, 225, 40), QColor(190, 110, 255), QColor(255, 150, 40),
                                         QColor(40, 235, 210)};
    // The signs and colours are indexed alike by type minus one, so each block type pairs one sign
    // with one colour.
    const QString signs[kBlockTypes] = {QStringLiteral("!"), QStringLiteral("?"), QStringLiteral("$"),
                                        QStringLiteral("#"), QStringLiteral("@"), QStringLiteral("%"),
                                        QStringLiteral("&")};
    const MarkerTints tints{QColor(255, 230, 60), QColor(48, 44, 72), QColor(255, 250, 235)};
    return {Background(), SetStrip([&](int type) { return Bubble(signs[type - 1], colours[type - 1]); }, tints)};
}

}  // namespace assets
