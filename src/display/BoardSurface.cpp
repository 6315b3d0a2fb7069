// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/BoardSurface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include "platform/Surface.h"
#include "platform/TransBlt.h"

namespace quandrelo {

BoardSurface::BoardSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // The group under the pointer is previewed while it rests there.
    setMouseTracking(true);
    // We paint every pixel ourselves: no background fill before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The layout size of the surface before the first game sizes it.
    SetOuterSize(305, 305);
}

void BoardSurface::SetOuterSize(int width, int height) {
    const QSize size(std::max(width, 2 * kBorder), std::max(height, 2 * kBorder));
    if (size == outerSize_) return;
    outerSize_ = size;
    kept_ = MakeSurface(size.width() - 2 * kBorder, size.height() - 2 * kBorder);
    screen_ = QImage();  // made at the first sprite: a start shows none
    texts_.clear();
    spritesOnScreen_ = false;
    setFixedSize(size);
    update();
    emit OuterSizeChanged(size);
}

void BoardSurface::DrawSpriteNow(const QImage& sprite, int x, int y) {
    if (keptOn_) {
        TransBlt(kept_, x, y, sprite.width(), sprite.height(), sprite);
        return;
    }
    if (!spritesOnScreen_) {
        // The first sprite since the last refresh: the screen starts as the kept
        // image. Same size and format by construction, so a plain copy.
        if (screen_.size() != kept_.size()) screen_ = QImage(kept_.size(), kept_.format());
        std::memcpy(screen_.bits(), kept_.constBits(), static_cast<size_t>(kept_.sizeInBytes()));
        spritesOnScreen_ = true;
    }
    TransBlt(screen_, x, y, sprite.width(), sprite.height(), sprite);
    PresentNow(QRect(x, y, sprite.width(), sprite.height()));
}

void BoardSurface::Refresh() {
    spritesOnScreen_ = false;
    PresentNow(kept_.rect());
}

namespace {

// The board's texts lie over blocks of any colour: a thin dark rim keeps
// them readable over light ones, and leaves their place, font and colour.
void DrawOutlinedText(QPainter& painter, QPointF baseline, const QFont& font, const QColor& color,
                      const QString& text) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath glyphs;
    glyphs.addText(baseline, font, text);
    painter.strokePath(glyphs, QPen(QColor(0, 0, 0, 190), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(baseline, text);
    painter.restore();
}

}  // namespace

void BoardSurface::DrawText(QPointF baseline, const QFont& font, const QColor& color, const QString& text) {
    if (devicePixelRatioF() > 1.0) {
        texts_.push_back({baseline, font, color, text});
        return;
    }
    QPainter painter(&kept_);
    DrawOutlinedText(painter, baseline, font, color, text);
}

void BoardSurface::PresentNow(const QRect& interiorArea) {
    // The game's pauses block the thread, so an update() would only show
    // after the whole click: paint now and push it to the window system.
    if (!isVisible()) return;
    repaint(interiorArea.translated(kBorder, kBorder));
}

void BoardSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // Enlarged whole pixels, never blended: the sprites are pixel art.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(kBorder, kBorder, ScreenImage());
    if (!texts_.empty()) {
        for (const TextRun& run : texts_)
            DrawOutlinedText(painter, run.baseline + QPointF(kBorder, kBorder), run.font, run.color, run.text);
    }
    PaintOverlay(painter);

    // The sunken border: dark on the top and left, light on the bottom and
    // right. Whole rectangles, not lines: at any scale they cover every
    // device pixel of the border, and the surface paints over nothing, so a
    // pixel left out would keep whatever was drawn there last.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, right, 1), QColor(128, 128, 128));
    painter.fillRect(QRect(0, 0, 1, bottom), QColor(128, 128, 128));
    painter.fillRect(QRect(1, 1, right - 2, 1), QColor(64, 64, 64));
    painter.fillRect(QRect(1, 1, 1, bottom - 2), QColor(64, 64, 64));
    painter.fillRect(QRect(0, bottom, right + 1, 1), QColor(255, 255, 255));
    painter.fillRect(QRect(right, 0, 1, bottom + 1), QColor(255, 255, 255));
    painter.fillRect(QRect(1, bottom - 1, right - 1, 1), QColor(212, 208, 200));
    painter.fillRect(QRect(right - 1, 1, 1, bottom - 1), QColor(212, 208, 200));
}

void BoardSurface::mouseReleaseEvent(QMouseEvent* event) {
    emit ButtonReleased(event->button(), event->position() - QPointF(kBorder, kBorder));
}

void BoardSurface::mouseMoveEvent(QMouseEvent* event) {
    emit PointerMoved(event->position() - QPointF(kBorder, kBorder));
    QWidget::mouseMoveEvent(event);
}

void BoardSurface::leaveEvent(QEvent* event) {
    emit PointerLeft();
    QWidget::leaveEvent(event);
}

void BoardSurface::SetGroupOutline(const QPainterPath& outline, const QString& points, QPointF pointsAt,
                                   Outline kind) {
    if (outline == outline_ && points == points_ && pointsAt == pointsAt_ && kind == outlineKind_) return;
    outline_ = outline;
    outlineKind_ = kind;
    points_ = points;
    pointsAt_ = pointsAt;
    update();
}

void BoardSurface::SetCursorRect(const QRect& cursor) {
    if (cursor == cursor_) return;
    cursor_ = cursor;
    update();
}

void BoardSurface::Flash(const QString& text, int milliseconds) {
    if (!flashTimer_) {
        flashTimer_ = new QTimer(this);
        flashTimer_->setSingleShot(true);
        connect(flashTimer_, &QTimer::timeout, this, [this] {
            flash_.clear();
            update();
        });
    }
    flash_ = text;
    flashTimer_->start(milliseconds);
    update();
}

void BoardSurface::SetNotice(const QString& notice) {
    if (notice == notice_) return;
    notice_ = notice;
    update();
}

void BoardSurface::PaintOverlay(QPainter& painter) const {
    if (outline_.isEmpty() && cursor_.isEmpty() && notice_.isEmpty() && flash_.isEmpty()) return;
    painter.save();
    painter.translate(kBorder, kBorder);
    // Nothing of the overlay may reach the border, which is painted after it.
    painter.setClipRect(kept_.rect(), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // The preview's outline is a solid pale yellow; a hint's a dashed green,
    // with "Hint" before its points.
    const bool hint = outlineKind_ == Outline::Hint;
    const QColor outlineColour = hint ? QColor(120, 255, 140) : QColor(255, 255, 160);
    if (!outline_.isEmpty()) {
        // A dark rim under a bright line reads on light and dark sets alike.
        painter.setPen(QPen(QColor(0, 0, 0, 200), 4));
        painter.drawPath(outline_);
        painter.setPen(QPen(outlineColour, 2, hint ? Qt::DashLine : Qt::SolidLine));
        painter.drawPath(outline_);
    }
    if (!points_.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        const QRectF box = QFontMetricsF(font).boundingRect(points_).adjusted(-4, -1, 4, 1);
        const QPointF corner(std::clamp(pointsAt_.x(), 0.0, std::max(0.0, kept_.width() - box.width())),
                             std::clamp(pointsAt_.y(), 0.0, std::max(0.0, kept_.height() - box.height())));
        const QRectF label(corner, box.size());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 170));
        painter.drawRoundedRect(label, 4, 4);
        painter.setPen(outlineColour);
        painter.drawText(label, Qt::AlignCenter, points_);
    }
    // The notice sits at the bottom of the board, a flash above it.
    double bottom = kept_.height() - 6;
    for (const QString& line : {notice_, flash_}) {
        if (line.isEmpty()) continue;
        QFont font = painter.font();
        font.setPixelSize(15);
        font.setBold(true);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        const QSizeF size(std::min<double>(kept_.width() - 8, metrics.horizontalAdvance(line) + 16),
                          metrics.height() + 6);
        const QRectF box(QPointF((kept_.width() - size.width()) / 2, bottom - size.height()), size);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 190));
        painter.drawRoundedRect(box, 5, 5);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignCenter, metrics.elidedText(line, Qt::ElideRight, box.width() - 8));
        bottom = box.top() - 4;
    }
    if (!cursor_.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0, 200), 4));
        painter.drawRect(QRectF(cursor_).adjusted(2, 2, -2, -2));
        painter.setPen(QPen(QColor(120, 220, 255), 2, Qt::DashLine));
        painter.drawRect(QRectF(cursor_).adjusted(2, 2, -2, -2));
    }
    painter.restore();
}

QString TypedCharacters(const QKeyEvent& event) {
    if (!event.text().isEmpty()) return event.text();
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return QStringLiteral("\r");
    if (event.key() == Qt::Key_Backspace) return QStringLiteral("\b");
    return {};
}

void BoardSurface::keyPressEvent(QKeyEvent* event) {
    const QString text = TypedCharacters(*event);
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    for (const QChar character : text) emit CharacterTyped(character);
}

}  // namespace quandrelo
