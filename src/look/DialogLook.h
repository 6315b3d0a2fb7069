// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include <cstdint>

class QDialog;
class QPushButton;
class QLabel;
class QWidget;

namespace quandrelo {

// Colours are written 0x00BBGGRR in the game's layouts; this turns one into a QColor.
QColor FromBgr(unsigned bgr);

inline constexpr unsigned kButtonFace = 0x00C26D76;
inline constexpr unsigned kDarkRed = 0x000000C0;
inline constexpr unsigned kGreen = 0x0000FF00;
inline constexpr unsigned kWhite = 0x00FFFFFF;
inline constexpr unsigned kRed = 0x000000FF;
inline constexpr unsigned kLightBlue = 0x00FF8080;

// The board's texts when a Plim Set names no colour of its own, and the
// colour the built-in sets name: white, as a set's author file writes it.
inline constexpr int32_t kWhiteTextColor = static_cast<int32_t>(kWhite);

// "Comic Sans MS" where installed, else the free look-alike, else the default face.
QFont GameFont(double points, bool bold = false);

// The look every dialog shares: black with the built-in backdrop at the
// top-left, a fixed size of `width` x `height` pixels, no minimise or maximise
// box, opening centred on its parent. A window closed only by its own buttons
// has no close box either.
void ApplyDialogLook(QDialog& dialog, int width, int height, bool closeBox = true);

// A flat button in the dialogs' button colour, Comic Sans 9 bold, its text in `textBgr`.
void ApplyButtonLook(QPushButton& button, unsigned textBgr = 0x00000000);

// A label on the backdrop: transparent, in `bgr` colour, Comic Sans at `points`.
void ApplyLabelLook(QLabel& label, unsigned bgr, double points = 12);
void SetLabelColour(QLabel& label, unsigned bgr);

// A label with the look above, named `name` (so tests find it), placed at
// `place`. It shows its text as typed, never as markup: names are players'.
QLabel* AddDialogLabel(QWidget& dialog, const QString& name, const QString& text, unsigned bgr, QRect place,
                       Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, double points = 12);

// How long a confirmation ("Copied.") stays before it clears itself.
constexpr int kConfirmationMs = 2500;

// A solid line filling `place`, in `bgr` colour.
void AddDialogLine(QWidget& dialog, QRect place, unsigned bgr);

// Moves `dialog` so that it is centred on `owner` (or on the screen without one).
void CentreOn(QWidget& dialog, const QWidget* owner);

}  // namespace quandrelo
