// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPainter>

#include "SetPictures.h"
#include "Sprites.h"

namespace assets {
namespace {

// Dark steel ruled with fine lines, a few lit bands across it.
QImage Background() {
    QImage image = NewBackground();
    QPainter painter(&image);
    // The wash fills the whole canvas, so the ruling and bands below layer over it.
    Wash(painter, {0, 0}, {0, 480}, QColor(34, 40, 52), QColor(14, 16, 24));
    // Every fourth row gets a translucent black line one pixel high, which gives the fine
    // horizontal ruling.
    for (int y = 0; y < 480; y += 4) painter.fillRect(0, y, 720, 1, QColor(0, 0, 0, 40));
    // One faint vertical rule every 60 pixels gives 12 rules across the 720-pixel width.
    for (int x = 0; x < 720; x += 60) painter.fillRect(x, 0, 1, 480, QColor(140, 170, 210, 14));
    // The fixed seed places the bands the same way on every run. The three Between calls per band
    // must stay in this order (y, height, alpha), or every band moves.
    Lcg random(5);
    for (int band = 0; band < 6; ++band) {
        // y can reach 460 and a band can be 30 high, so the last band can run past row 480. The
        // painter clips it at the image edge.
        const int y = static_cast<int>(random.Between(0, 460));
        const int height = static_cast<int>(random.Between(6, 30));
        painter.fillRect(0, y, 720, height, QColor(120, 160, 220, static_cast<int>(random.Between(8, 18))));
    }
    return image;
}

// Draws one of the patterns inside the 20 x 20 face that Tile leaves inside its bevel. The clip
// cuts each line at the face's edge. Type 7, and any value not listed, gets the chevrons.
void RulePattern(QPainter& painter, int type, const QColor& ink) {
    const QRectF inner(5, 5, 20, 20);
    painter.setClipRect(inner);
    painter.setPen(QPen(ink, 2.0));
    painter.setBrush(Qt::NoBrush);
    switch (type) {
        case 1: for (double y = 7; y < 25; y += 5) painter.drawLine(QPointF(5, y), QPointF(25, y)); break;
        case 2: for (double x = 7; x < 25; x += 5) painter.drawLine(QPointF(x, 5), QPointF(x, 25)); break;
        // k runs from -20 to 26, so the parallel diagonals sweep across the whole square. Lines
        // that fall partly or wholly outside it are clipped away.
        case 3: for (double k = -20; k < 30; k += 6) painter.drawLine(QPointF(5 + k, 25), QPointF(25 + k, 5)); break;
        case 4: for (double k = -20; k < 30; k += 6) painter.drawLine(QPointF(5 + k, 5), QPointF(25 + k, 25)); break;
        case 5:
            painter.setPen(QPen(ink, 1.6));
            for (double k = 9; k < 25; k += 6) {
                painter.drawLine(QPointF(5, k), QPointF(25, k));
                painter.drawLine(QPointF(k, 5), QPointF(k, 25));
            }
            break;
        case 6:
            painter.drawRect(QRectF(7, 7, 16, 16));
            painter.drawRect(QRectF(12, 12, 6, 6));
            break;
        default:
            for (double y = 9; y < 26; y += 6)
                painter.drawPolyline(QPolygonF({QPointF(6, y + 3), QPointF(15, y - 3), QPointF(24, y + 3)}));
            break;
    }
    // Clipping is switched off again so that nothing drawn later on the same painter is cut to the
    // face.
    painter.setClipping(false);
}

// Antialiasing is off for the bevel so that its edges stay on whole pixels. It is turned back on
// only for the pattern.
QImage Tile(int type, const QColor& face) {
    return OpaqueSprite([&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        // The face covers 3 to 27 and the lit bevel covers the top and left bands. This dark fill
        // therefore shows only as the 3-pixel shadow along the bottom and right.
        painter.fillRect(0, 0, 30, 30, face.darker(190));
        // Bevel: lit from the top left, three pixels deep.
        painter.setPen(Qt::NoPen);
        painter.setBrush(face.lighter(150));
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(30, 0), QPointF(27, 3), QPointF(3, 3), QPointF(3, 27),
                                       QPointF(0, 30)}));
        painter.fillRect(3, 3, 24, 24, face);
        painter.setRenderHint(QPainter::Antialiasing, true);
        RulePattern(painter, type, face.darker(210));
    });
}

}  // namespace

SetPictures DrawLineUp() {
    const QColor faces[kBlockTypes] = {QColor(206, 62, 62), QColor(56, 110, 214), QColor(66, 170, 84),
                                       QColor(226, 194, 56), QColor(146, 80, 200), QColor(230, 128, 44),
                                       QColor(56, 184, 190)};
    const MarkerTints tints{QColor(150, 220, 255), QColor(80, 84, 96), QColor(225, 225, 215)};
    // SetStrip passes types 1 to 7, hence faces[type - 1].
    return {Background(), SetStrip([&](int type) { return Tile(type, faces[type - 1]); }, tints)};
}

}  // namespace assets
