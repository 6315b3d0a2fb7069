// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include <cmath>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

QImage Background() {
    return PaintedBackground([](QPainter& painter) {
        Wash(painter, {0, 0}, {720, 480}, QColor(44, 42, 56), QColor(22, 24, 32));

        // Large faint pastel tiles, tilted a little, echo the blocks from far off.
        const QColor pastels[] = {QColor(244, 170, 180), QColor(160, 200, 240), QColor(170, 225, 185),
                                  QColor(245, 225, 150), QColor(200, 180, 235)};
        Lcg random(41);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 34; ++i) {
            QColor tint = pastels[i % 5];
            tint.setAlpha(static_cast<int>(random.Between(10, 26)));
            const double size = random.Between(40, 130);
            painter.save();
            painter.translate(random.Between(0, 720), random.Between(0, 480));
            painter.rotate(random.Between(-20, 20));
            painter.setBrush(tint);
            painter.drawRoundedRect(QRectF(-size / 2, -size / 2, size, size), size / 7, size / 7);
            painter.restore();
        }
    });
}

void DrawMark(QPainter& painter, int type, const QColor& ink) {
    const QPointF centre(15, 15);
    // Drawn on a 30-pixel grid, then grown about the centre so the marks read from afar.
    painter.translate(centre);
    painter.scale(1.25, 1.25);
    painter.translate(-centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    switch (type) {
        case 1: painter.drawEllipse(centre, 5.5, 5.5); break;
        case 2:
            painter.setPen(QPen(ink, 2.6));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(centre, 6.0, 6.0);
            break;
        case 3: painter.drawRect(QRectF(7.5, 12.5, 15, 5)); break;
        case 4:
            painter.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(9.5, 9.5), QPointF(20.5, 20.5));
            painter.drawLine(QPointF(20.5, 9.5), QPointF(9.5, 20.5));
            break;
        case 5: painter.drawPath(Polygon({{15, 7.5}, {22.5, 21}, {7.5, 21}})); break;
        case 6: painter.drawPath(Polygon({{15, 7}, {23, 15}, {15, 23}, {7, 15}})); break;
        default:
            painter.drawRect(QRectF(12.8, 7.5, 4.4, 15));
            painter.drawRect(QRectF(7.5, 12.8, 15, 4.4));
            break;
    }
}

QImage Tile(int type, const QColor& face, const QColor& mark) {
    return KeyedSprite([&](QPainter& painter) {
        painter.setPen(QPen(face.darker(140), 1.0));
        painter.setBrush(face);
        painter.drawRoundedRect(QRectF(1.5, 1.5, 27, 27), 6, 6);
        DrawMark(painter, type, mark);
    });
}

}  // namespace

SetPictures DrawAlternative() {
    // The board's score and one-bomb count are white over the top rows of
    // tiles, so the faces are muted mid-tones (white on each at least 4.5:1)
    // and the pastels live on in the marks.
    const QColor faces[kBlockTypes] = {QColor(176, 70, 92),  QColor(58, 102, 168), QColor(50, 122, 80),
                                       QColor(140, 110, 30), QColor(118, 80, 168), QColor(176, 90, 44),
                                       QColor(32, 116, 118)};
    const QColor marks[kBlockTypes] = {QColor(244, 170, 180), QColor(160, 200, 240), QColor(170, 225, 185),
                                       QColor(245, 225, 150), QColor(200, 180, 235), QColor(245, 195, 150),
                                       QColor(160, 225, 220)};
    const MarkerTints tints{QColor(255, 190, 215), QColor(96, 100, 128), QColor(240, 232, 215)};
    return {Background(),
            SetStrip([&](int type) { return Tile(type, faces[type - 1], marks[type - 1]); }, tints)};
}

}  // namespace assets
