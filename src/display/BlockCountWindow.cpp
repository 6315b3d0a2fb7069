// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/BlockCountWindow.h"

#include <QLabel>
#include <QPixmap>

#include "look/DialogLook.h"
#include "platform/Surface.h"
#include "platform/TransBlt.h"

namespace quandrelo {

namespace {

// The box is one pixel larger than the sprite. A sprite drawn at (0, 0) therefore leaves a black
// column on the right and a black row at the bottom.
constexpr int kBoxSize = 31;    // 465 twips
// Rows start 40 pixels apart from a top of 16. Type 7's box starts at 16 + 6 × 40 = 256 and ends
// at 287, inside kHeight.
constexpr int kRowPitch = 40;   // 600 twips
constexpr int kTop = 16;
constexpr int kBoxLeft = 48;
constexpr int kTallyLeft = 110;
constexpr int kTallyWidth = 110;
constexpr int kSpriteSize = 30;

// A black box with the sprite over it: key-coloured pixels show the black.
QPixmap SpriteBox(const QImage& sprite) {
    // The box is filled black before the sprite goes on, so the sprite's key-coloured pixels are
    // left black.
    QImage box = MakeSurface(kBoxSize, kBoxSize);
    box.fill(Qt::black);
    TransBlt(box, 0, 0, kSpriteSize, kSpriteSize, sprite);
    return QPixmap::fromImage(box);
}

}  // namespace

BlockCountWindow::BlockCountWindow(const std::array<const QImage*, 7>& sprites, const BlockCounts& counts,
                                   QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmBlockCount"));
    setWindowTitle(tr("Block Counter (Cost: 100 points)"));
    ApplyDialogLook(*this, kWidth, kHeight);

    // Types run from 1 to 7, and type t reads index t - 1 of both `sprites` and `counts`.
    for (int type = 1; type <= 7; ++type) {
        const int top = kTop + (type - 1) * kRowPitch;
        auto* box = new QLabel(this);
        box->setObjectName(QStringLiteral("picBlock%1").arg(type));
        box->setGeometry(kBoxLeft, top, kBoxSize, kBoxSize);
        box->setStyleSheet(QStringLiteral("background-color: black;"));
        // A null sprite leaves the label a plain black box through its style sheet.
        if (const QImage* sprite = sprites[static_cast<size_t>(type - 1)]) box->setPixmap(SpriteBox(*sprite));

        // The count's label starts 4 pixels above the box and is 8 pixels taller, so its centred
        // text lines up with the box's middle.
        AddDialogLabel(*this, QStringLiteral("lblCount%1").arg(type), QString::number(counts[static_cast<size_t>(type - 1)]),
                       kWhite, QRect(kTallyLeft, top - 4, kTallyWidth, kBoxSize + 8), Qt::AlignCenter, 20.25);
    }

    // Sits in the bottom-right corner: with a width of 260 and a height of 320, the label starts
    // at (184, 302).
    QLabel* cheater = AddDialogLabel(*this, QStringLiteral("Label1"), tr("(CHEATER!)"), kDarkRed,
                                     QRect(kWidth - 76, kHeight - 18, 72, 14), Qt::AlignRight | Qt::AlignBottom);
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(5.25);
    cheater->setFont(small);
}

}  // namespace quandrelo
