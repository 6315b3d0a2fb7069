// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QSize>
#include <QWidget>

#include <vector>

class QKeyEvent;
class QTimer;

namespace quandrelo {

// picBack: the board surface of the main window. A 2-pixel sunken border
// frames the interior; every coordinate it takes or gives is an interior
// pixel, so (0, 0) is the top-left of cell (1, 1).
//
// It keeps an image (the kept image) that the screen shows after Refresh and
// whenever the window system repaints. With the kept image switched off,
// sprites go straight to the screen, one at a time, and are not kept.
//
// On a screen of more device pixels than layout pixels (a device pixel ratio
// above 1) the images are shown with every pixel enlarged whole, so the
// pixel-art sprites stay crisp; texts are kept beside the image and drawn at
// the screen's own resolution over it, so they stay sharp.
class BoardSurface : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 2;

    explicit BoardSurface(QWidget* parent = nullptr);

    // Fixes the widget's size, border included; the interior is 4 pixels
    // narrower and lower. A new size starts both images black.
    void SetOuterSize(int width, int height);
    QSize OuterSize() const { return outerSize_; }

    // What DrawBoard draws into: interior pixels, RGB32.
    QImage& KeptImage() { return kept_; }
    void SetKeptImage(bool on) { keptOn_ = on; }

    // Kept image off: the sprite is on screen when this returns, and not kept.
    // Kept image on: it goes into the kept image and shows at the next Refresh.
    void DrawSpriteNow(const QImage& sprite, int x, int y);

    // Shows the kept image on screen now, dropping the sprites drawn since.
    void Refresh();

    // Prints `text` into the kept image with its baseline starting at
    // `baseline` (interior pixels); it shows at the next Refresh.
    void DrawText(QPointF baseline, const QFont& font, const QColor& color, const QString& text);
    // The whole kept image is about to be drawn anew: the texts on it go too.
    void EraseTexts() { texts_.clear(); }

    // What the screen shows of the interior now (for tests and screenshots).
    const QImage& ScreenImage() const { return spritesOnScreen_ ? screen_ : kept_; }

    // Drawn over the board on screen only, never into the kept image: the
    // outline of a group with the points it would score, and the keyboard
    // cursor. Interior pixels; an empty path or rectangle shows nothing.
    // A hint's outline looks unlike the preview's, so the two are not confused.
    enum class Outline { Preview, Hint };
    void SetGroupOutline(const QPainterPath& outline, const QString& points, QPointF pointsAt,
                         Outline kind = Outline::Preview);
    void SetCursorRect(const QRect& cursor);
    // A line along the bottom of the board saying what is going on (a watched
    // game), on screen only; empty shows nothing.
    void SetNotice(const QString& notice);
    const QString& Notice() const { return notice_; }
    // A line shown above the notice's place for `milliseconds`, then gone.
    void Flash(const QString& text, int milliseconds);
    const QString& Flashed() const { return flash_; }
    const QPainterPath& GroupOutline() const { return outline_; }
    Outline GroupOutlineKind() const { return outlineKind_; }
    const QString& GroupPoints() const { return points_; }
    const QRect& CursorRect() const { return cursor_; }

signals:
    void OuterSizeChanged(QSize outerSize);
    void ButtonReleased(Qt::MouseButton button, QPointF position);
    // The pointer moved over the interior, or left the surface.
    void PointerMoved(QPointF position);
    void PointerLeft();
    // Key presses that produce a character, Enter and Backspace included.
    void CharacterTyped(QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TextRun {
        QPointF baseline;
        QFont font;
        QColor color;
        QString text;
    };

    void PresentNow(const QRect& interiorArea);
    void PaintOverlay(QPainter& painter) const;

    QSize outerSize_;
    QImage kept_;
    QImage screen_;  // the kept image with the sprites drawn since the last refresh
    bool spritesOnScreen_ = false;
    bool keptOn_ = true;
    QPainterPath outline_;
    Outline outlineKind_ = Outline::Preview;
    QString points_;
    QString notice_;
    QString flash_;
    QTimer* flashTimer_ = nullptr;
    QPointF pointsAt_;
    QRect cursor_;
    std::vector<TextRun> texts_;  // kept beside the image on a high-density screen
};

// The characters a key press types for the typed commands, Enter and
// Backspace included (some platforms give those keys no text); empty for keys
// that type nothing. The main window and the board both use it.
QString TypedCharacters(const QKeyEvent& event);

}  // namespace quandrelo
