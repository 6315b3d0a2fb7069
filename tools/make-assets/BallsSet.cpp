// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

// Dark billiard felt: a soft pool of lamp light and a fine nap.
QImage Background() {
    QImage image = NewBackground();
    {
        // The painter lives only inside this block, so it has finished painting before the loop
        // below writes pixels directly through scanLine.
        QPainter painter(&image);
        QRadialGradient lamp(QPointF(360, 200), 520);
        lamp.setColorAt(0.0, QColor(22, 78, 52));
        lamp.setColorAt(0.6, QColor(12, 48, 32));
        lamp.setColorAt(1.0, QColor(4, 20, 14));
        painter.fillRect(image.rect(), lamp);
    }
    // The fixed seed gives the same felt on every run. The same generator goes on to place the
    // discs, so changing the nap loop also moves the discs.
    Lcg random(7);
    for (int y = 0; y < image.height(); ++y) {
        // Each scan line is read and written as 32-bit pixels.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // One offset is added to all three channels, so the nap changes brightness without
            // tinting. The clamp keeps channels in range: a channel of 3 with an offset of -5
            // becomes 0, not -2.
            const int nap = static_cast<int>(random.Between(-5, 5));
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + nap, 0, 255), std::clamp(qGreen(p) + nap, 0, 255),
                           std::clamp(qBlue(p) + nap, 0, 255));
        }
    }
    // A few blurred, far-off balls as soft discs of light.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const QPointF centre(random.Between(0, 720), random.Between(0, 480));
        const double radius = random.Between(18, 60);
        QRadialGradient disc(centre, radius);
        // The alpha stays small, so the discs are barely visible and fade to nothing at their rim.
        disc.setColorAt(0.0, QColor(200, 230, 190, static_cast<int>(random.Between(12, 26))));
        disc.setColorAt(1.0, QColor(200, 230, 190, 0));
        painter.setBrush(disc);
        painter.drawEllipse(centre, radius, radius);
    }
    return image;
}

QImage Ball(int number, const QColor& colour) {
    return KeyedSprite([&](QPainter& painter) {
        const QPointF centre(15, 15);
        // The focal point sits up and to the left of the centre (15, 15), so the lightest part of
        // the body lies where the gloss is drawn.
        QRadialGradient body(QPointF(11, 10), 17, QPointF(10, 9));
        body.setColorAt(0.0, colour.lighter(160));
        body.setColorAt(0.45, colour);
        body.setColorAt(1.0, colour.darker(330));
        painter.setPen(QPen(colour.darker(400), 1.0));
        painter.setBrush(body);
        painter.drawEllipse(centre, 13.6, 13.6);

        // Even numbers are striped, as on a pool table: white caps above and
        // below the band, so half the balls differ in pattern as well as number.
        if (number % 2 == 0) {
            QPainterPath sphere;
            // The clip circle is a little smaller than the 13.6-pixel body, so the caps stay
            // inside its dark outline.
            sphere.addEllipse(centre, 13.1, 13.1);
            painter.setClipPath(sphere);
            painter.setPen(Qt::NoPen);
            QRadialGradient ivory(QPointF(11, 10), 17, QPointF(10, 9));
            ivory.setColorAt(0.0, QColor(255, 255, 250));
            ivory.setColorAt(0.5, QColor(236, 230, 214));
            ivory.setColorAt(1.0, QColor(120, 116, 104));
            painter.setBrush(ivory);
            // Caps 7.5 pixels tall at the top and bottom of the 30-pixel square leave a 15-pixel
            // band of the ball's colour through the middle.
            painter.drawRect(QRectF(0, 0, 30, 7.5));
            painter.drawRect(QRectF(0, 22.5, 30, 7.5));
            // Clipping is turned off so that the number disc and the gloss drawn next are not
            // limited to the sphere.
            painter.setClipping(false);
        }

        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 248, 240));
        // The white disc behind the number is set slightly right of and below the centre.
        painter.drawEllipse(QPointF(15.4, 15.6), 8.4, 8.4);
        DrawSign(painter, QRectF(7.0, 7.4, 16.8, 16.8), QString::number(number), QStringLiteral("DejaVu Sans"), 14,
                 QColor(20, 20, 24));

        // The gloss: a bright window reflection up and to the left.
        QRadialGradient gloss(QPointF(9.5, 8), 5);
        gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(gloss);
        // The gloss is flattened to 5 by 3.6 pixels.
        painter.drawEllipse(QPointF(9.5, 8), 5, 3.6);
    });
}

}  // namespace

SetPictures DrawBalls() {
    // The colours are indexed by type minus one, and each ball's number is its type. For example,
    // type 2 gets colours[1] and, being even, stripes.
    const QColor colours[kBlockTypes] = {QColor(240, 196, 32), QColor(36, 84, 210), QColor(212, 40, 36),
                                         QColor(118, 48, 170), QColor(240, 120, 24), QColor(30, 150, 70),
                                         QColor(140, 34, 44)};
    const MarkerTints tints{QColor(255, 236, 140), QColor(62, 64, 76), QColor(236, 230, 210)};
    return {Background(), SetStrip([&](int type) { return Ball(type, colours[type - 1]); }, tints)};
}

}  // namespace assets
