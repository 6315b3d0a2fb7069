// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <functional>

class QPainter;

// What every set's pictures share: the strip layout, sprites cut out with the
// transparent key colour, the three markers, and a fixed-seed generator.
namespace assets {

constexpr int kSlot = 30;
constexpr int kBlockTypes = 7;
constexpr QSize kBackgroundSize(720, 480);

// Small fixed-seed generator so that scattered details land in the same places every run.
class Lcg {
public:
    explicit Lcg(uint64_t seed) : state_(seed) {}
    double Next();                                    // in [0, 1)
    double Between(double low, double high) { return low + (high - low) * Next(); }

private:
    uint64_t state_;
};

// Draws one 30 x 30 sprite: `draw` paints on a transparent, antialiased
// canvas; the result is opaque where the paint covers at least half a pixel
// and the key colour elsewhere, so the board shows through around the shape.
QImage KeyedSprite(const std::function<void(QPainter&)>& draw);

// A sprite that fills its slot wholly (tiles): no key colour anywhere.
QImage OpaqueSprite(const std::function<void(QPainter&)>& draw);

// The markers, drawn in a set's own tints; all three stand on the key colour.
struct MarkerTints {
    QColor sparkle;  // the clear sprite's glow
    QColor bomb;     // the one-bomb's body
    QColor bone;     // the skull
};
QImage ClearSparkle(const MarkerTints& tints);
QImage OneBomb(const MarkerTints& tints);
QImage Skull(const MarkerTints& tints);

// A set's strip: `block` draws its sprites for block types 1 to 7, and the
// three markers follow in the set's tints. Every set lays its strip out this
// way, so the order the game reads sprites in is written down only here.
QImage SetStrip(const std::function<QImage(int type)>& block, const MarkerTints& tints);

// A bold sign centred in `box`: the numbers and signs that, after colour, tell
// one kind of sprite from another, all set the same way so they read alike.
void DrawSign(QPainter& painter, const QRectF& box, const QString& sign, const QString& family, int pixelSize,
              const QColor& ink);

// A star of `points` points around `centre`, its first point at `rotation` radians from straight up.
QPainterPath StarPath(QPointF centre, int points, double outer, double inner, double rotation = 0.0);

// A polygon through the given corners.
QPainterPath Polygon(std::initializer_list<QPointF> corners);

// A new 720 x 480 background canvas.
QImage NewBackground();

// A new background painted by `draw` on an antialiased painter, the way
// KeyedSprite paints sprites, so each set's backdrop holds only its own detail.
QImage PaintedBackground(const std::function<void(QPainter&)>& draw);

// The ground most backgrounds paint their detail over: the whole canvas
// covered by a two-colour gradient running from `from` to `to`.
void Wash(QPainter& painter, QPointF from, QPointF to, const QColor& start, const QColor& end);

}  // namespace assets
