#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>

class QKeyEvent;

namespace quandrelo {

// picBack: the board surface of the main window. A 2-pixel sunken border
// frames the interior; every coordinate it takes or gives is an interior
// pixel, so (0, 0) is the top-left of cell (1, 1).
//
// It keeps an image (the kept image) that the screen shows after Refresh and
// whenever the window system repaints. With the kept image switched off,
// sprites go straight to the screen, one at a time, and are not kept.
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
    bool KeptImageOn() const { return keptOn_; }
    void SetKeptImage(bool on) { keptOn_ = on; }

    // Kept image off: the sprite is on screen when this returns, and not kept.
    // Kept image on: it goes into the kept image and shows at the next Refresh.
    void DrawSpriteNow(const QImage& sprite, int x, int y);

    // Shows the kept image on screen now, dropping the sprites drawn since.
    void Refresh();

    // What the screen shows of the interior now (for tests and screenshots).
    const QImage& ScreenImage() const { return spritesOnScreen_ ? screen_ : kept_; }

signals:
    void OuterSizeChanged(QSize outerSize);
    void ButtonReleased(Qt::MouseButton button, QPointF position);
    // Key presses that produce a character, Enter and Backspace included.
    void CharacterTyped(QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PresentNow(const QRect& interiorArea);

    QSize outerSize_;
    QImage kept_;
    QImage screen_;  // the kept image with the sprites drawn since the last refresh
    bool spritesOnScreen_ = false;
    bool keptOn_ = true;
};

// The characters a key press types for the typed commands, Enter and
// Backspace included (some platforms give those keys no text); empty for keys
// that type nothing. The main window and the board both use it.
QString TypedCharacters(const QKeyEvent& event);

}  // namespace quandrelo
