// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

// A night sky: two faint nebulae and a field of small stars.
QImage Background() {
    // Each layer is painted over the last: the wash, then the nebulae, then the dim dots, then the
    // bright twinkles on top.
    return PaintedBackground([](QPainter& painter) {
        Wash(painter, {0, 0}, {0, 480}, QColor(10, 14, 40), QColor(2, 3, 12));

        // The two glows are far apart, and their radii of 300 and 260 let them reach across most
        // of the canvas.
        const struct {
            QPointF centre;
            double radius;
            QColor tint;
        } nebulae[] = {{{200, 140}, 300, QColor(90, 40, 120, 60)}, {{560, 360}, 260, QColor(30, 80, 130, 60)}};
        for (const auto& nebula : nebulae) {
            QRadialGradient glow(nebula.centre, nebula.radius);
            glow.setColorAt(0.0, nebula.tint);
            QColor edge = nebula.tint;
            // The edge keeps the tint's colour but has zero alpha, so the glow fades out rather
            // than darkening toward black.
            edge.setAlpha(0);
            glow.setColorAt(1.0, edge);
            // Filling the whole window with the radial gradient paints nothing visible beyond the
            // radius, where the alpha is 0.
            painter.fillRect(painter.window(), glow);
        }

        // A fixed seed, so the sky is identical every run. The order of the Between calls decides
        // where every dot falls.
        Lcg random(1977);
        painter.setPen(Qt::NoPen);
        // 420 dots with radii of 0.4 to 1.3 pixels and alpha of 30 to 120. Each takes four random
        // values in a fixed order: x, y, alpha, size.
        for (int i = 0; i < 420; ++i) {
            const QPointF at(random.Between(0, 720), random.Between(0, 480));
            painter.setBrush(QColor(220, 225, 255, static_cast<int>(random.Between(30, 120))));
            const double size = random.Between(0.4, 1.3);
            painter.drawEllipse(at, size, size);
        }
        // Sixteen four-point twinkles share the same generator. Their fixed 0.9 inner radius
        // against an outer radius of 4 to 8 keeps the rays thin.
        for (int i = 0; i < 16; ++i) {
            const QPointF at(random.Between(0, 720), random.Between(0, 480));
            painter.setBrush(QColor(255, 250, 220, 90));
            painter.drawPath(StarPath(at, 4, random.Between(4, 8), 0.9));
        }
    });
}

// Star multiplies inner by the fixed outer radius of 14.2. For example, 0.45 gives an inner radius
// of about 6.4 pixels.
struct StarShape {
    int points;
    double inner;     // inner radius over outer
    double rotation;  // radians
};

// One sky body, `outline` around `centre`, lit from the top left.
QImage Body(const QPainterPath& outline, QPointF centre, const QColor& colour) {
    // The gradient centre is shifted 2 left and 3 up with a 15-pixel radius, so the shading spans
    // the whole slot. The white dot marks the lit side.
    return KeyedSprite([&](QPainter& painter) {
        QRadialGradient fill(centre + QPointF(-2, -3), 15);
        fill.setColorAt(0.0, colour.lighter(170));
        fill.setColorAt(0.5, colour);
        fill.setColorAt(1.0, colour.darker(200));
        // Miter joins keep the outline's points sharp instead of rounding them.
        painter.setPen(QPen(colour.darker(320), 1.1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(fill);
        painter.drawPath(outline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 200));
        painter.drawEllipse(centre + QPointF(-1.5, -2), 1.8, 1.8);
    });
}

QImage Star(const StarShape& shape, const QColor& colour) {
    // With the first point straight up, a three-point star's lower points reach only 14.2 *
    // sin(30°), about 7.1, below the centre. Moving the centre down to 16.5 spans roughly 2.3 to
    // 23.6, which is better balanced in the slot.
    const QPointF centre(15, shape.points == 3 ? 16.5 : 15);
    // An outer radius of 14.2 leaves under a pixel of margin inside the slot's 15-pixel half-width
    // for the 1.1-pixel pen.
    const double outer = 14.2;
    return Body(StarPath(centre, shape.points, outer, outer * shape.inner, shape.rotation), centre, colour);
}

// A crescent opening to the right: no star's outline comes near it.
QImage Crescent(const QColor& colour) {
    // The disc spans 1.5 to 28.5. The bite is centred at (22.5, 11.5) with radius 11, so it
    // removes the right and upper-right part and leaves a crescent opening right.
    const QPointF centre(15, 15);
    QPainterPath disc;
    disc.addEllipse(centre, 13.5, 13.5);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(7.5, -3.5), 11.0, 11.0);
    // The lighting point moves to (10, 17), inside the remaining left body, so the gradient and
    // highlight fall on the crescent and not in the bitten-away gap.
    return Body(disc.subtracted(bite), centre + QPointF(-5, 2), colour);
}

}  // namespace

// shapes holds only six entries. Type 7 takes the crescent branch, so shapes[type - 1] is read
// only for types 1 to 6.
SetPictures DrawStars() {
    // Point counts far enough apart to tell at a glance, and one crescent.
    const StarShape shapes[kBlockTypes - 1] = {{5, 0.45, 0}, {4, 0.36, 0}, {6, 0.55, 0},
                                               {3, 0.38, 0}, {8, 0.5, 0},  {12, 0.72, 0}};
    const QColor colours[kBlockTypes] = {QColor(236, 60, 60), QColor(70, 120, 240), QColor(70, 200, 90),
                                         QColor(250, 214, 60), QColor(210, 80, 220), QColor(250, 140, 40),
                                         QColor(60, 220, 230)};
    const MarkerTints tints{QColor(255, 230, 130), QColor(72, 72, 104), QColor(230, 230, 240)};
    return {Background(), SetStrip(
                              [&](int type) {
                                  return type == kBlockTypes ? Crescent(colours[type - 1])
                                                             : Star(shapes[type - 1], colours[type - 1]);
                              },
                              tints)};
}

}  // namespace assets
