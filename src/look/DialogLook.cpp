// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/DialogLook.h"

#include <algorithm>

#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "look/DefaultPictures.h"

namespace quandrelo {

// The low byte is red and bits 16 to 23 are blue, and the top byte is ignored. For example, kRed
// 0x000000FF gives QColor(255, 0, 0) and kLightBlue 0x00FF8080 gives QColor(128, 128, 255).
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont GameFont(double points, bool bold) {
    // The family is chosen once, on the first call, and kept for the program's life, so a font
    // installed later is not seen. The faces are tried in order, so Comic Sans MS wins when both
    // are installed. An empty result falls back to a default QFont.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char* face : {"Comic Sans MS", "Comic Neue"})
            if (installed.contains(QString::fromLatin1(face), Qt::CaseInsensitive)) return QString::fromLatin1(face);
        return QString();
    }();
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void ApplyDialogLook(QDialog& dialog, int width, int height, bool closeBox) {
    // CustomizeWindowHint with only the title hint, and the close hint when asked for, leaves out
    // the minimise and maximise boxes. Qt::WindowType(0) adds no flag.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
    dialog.setFixedSize(width, height);
    QPalette palette = dialog.palette();
    // The pixmap has the dialog's full size and is filled black first, so any area beyond the
    // backdrop picture stays black. The painter is scoped so that it ends before the pixmap
    // becomes the window brush.
    QPixmap backdrop(width, height);
    backdrop.fill(Qt::black);
    {
        QPainter painter(&backdrop);
        painter.drawImage(0, 0, DefaultBackground());
    }
    palette.setBrush(QPalette::Window, QBrush(backdrop));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    // This runs after setFixedSize, so centring uses the final width and height.
    CentreOn(dialog, dialog.parentWidget());
}

void ApplyButtonLook(QPushButton& button, unsigned textBgr) {
    button.setFlat(true);
    button.setAutoFillBackground(true);
    button.setFont(GameFont(9, true));
    // The colours go in as #rrggbb names. When focused, the solid border is swapped for a dotted
    // one.
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid black; }"
                                        "QPushButton:focus { border: 1px dotted black; }")
                             .arg(FromBgr(kButtonFace).name(), FromBgr(textBgr).name()));
}

void ApplyLabelLook(QLabel& label, unsigned bgr, double points) {
    // With no fill of its own, the label lets the dialog's backdrop brush show behind its text.
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setAutoFillBackground(false);
    label.setFont(GameFont(points));
    SetLabelColour(label, bgr);
}

void SetLabelColour(QLabel& label, unsigned bgr) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, FromBgr(bgr));
    label.setPalette(palette);
}

QLabel* AddDialogLabel(QWidget& dialog, const QString& name, const QString& text, unsigned bgr, QRect place,
                       Qt::Alignment alignment, double points) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    ApplyLabelLook(*label, bgr, points);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

void AddDialogLine(QWidget& dialog, QRect place, unsigned bgr) {
    auto* line = new QFrame(&dialog);
    line->setGeometry(place);
    // The frame draws nothing of its own; the stylesheet background fills its geometry.
    line->setStyleSheet(QStringLiteral("background-color: %1;").arg(FromBgr(bgr).name()));
}

void CentreOn(QWidget& dialog, const QWidget* owner) {
    // The owner's screen is used, else the primary screen. With no screen at all, the available
    // area is an empty, invalid rect.
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    // A hidden owner's frame geometry is of no use, so the dialog centres on the screen's
    // available area instead. If neither area is valid, the dialog is left where it is.
    const QRect area = owner && owner->isVisible() ? owner->frameGeometry() : available;
    if (!area.isValid()) return;
    QPoint topLeft = area.center() - QPoint(dialog.width() / 2, dialog.height() / 2);
    // A dialog taller or wider than a small board's window would otherwise open
    // with its title bar above the screen, where it cannot be moved back.
    if (available.isValid()) {
        // QRect's right() is left + width - 1, hence the +1. For example, with an available area 0
        // to 1023 wide and a 400-pixel dialog, x is kept in [0, 624]. The max() means a dialog
        // wider than the area pins its left edge to the area's left.
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() - dialog.width() + 1)));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() - dialog.height() + 1)));
    }
    dialog.move(topLeft);
}

}  // namespace quandrelo
