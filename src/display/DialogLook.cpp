/*
 * Gives the program's dialogs, buttons and labels one shared look: a fixed size over the default
 * background picture, flat buttons in the button-face colour, see-through coloured labels, and one
 * game font chosen once per run. Colours arrive as BGR integers and pass through FromBgr.
 * ApplyDialogLook ends by centring, so calling it again after a resize repaints the backdrop and
 * recentres.
 */
#include "display/DialogLook.h"

#include <QDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "display/DefaultPictures.h"

namespace quandrelo {

// The low byte is red and the high byte blue: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QFont GameFont(double points, bool bold) {
    // Looked up once per run: the first of the two faces found installed, ignoring case, or the
    // default font when neither is.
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

void ApplyDialogLook(QDialog& dialog, int width, int height) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setFixedSize(width, height);
    QPalette palette = dialog.palette();
    QPixmap backdrop(width, height);
    backdrop.fill(Qt::black);
    {
        QPainter painter(&backdrop);
        painter.drawImage(0, 0, DefaultBackground());
    }
    palette.setBrush(QPalette::Window, QBrush(backdrop));
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
    CentreOn(dialog, dialog.parentWidget());
}

void ApplyButtonLook(QPushButton& button) {
    button.setFlat(true);
    button.setAutoFillBackground(true);
    button.setFont(GameFont(9, true));
    const QColor face = FromBgr(kButtonFace);
    button.setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid black; }"
                                        "QPushButton:focus { border: 1px dotted black; }")
                             .arg(face.name()));
}

void ApplyLabelLook(QLabel& label, unsigned bgr, double points) {
    label.setAttribute(Qt::WA_TranslucentBackground);
    label.setAutoFillBackground(false);
    label.setFont(GameFont(points));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, FromBgr(bgr));
    label.setPalette(palette);
}

void CentreOn(QWidget& dialog, const QWidget* owner) {
    QRect area;
    // A hidden or absent owner falls back to the primary screen's free area; with neither, the
    // dialog stays put. Example: an 800 by 600 area at the origin centres at (399, 299), so a 388
    // by 221 dialog moves to (205, 189).
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid()) dialog.move(area.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
}

}  // namespace quandrelo
