// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include <QPainter>

#include "Sprites.h"
#include "platform/TransBlt.h"

namespace assets {
namespace {

constexpr int kColumns = 12, kRows = 8;
// The board is a grid of 12 by 8 slots plus 5 pixels each way.
constexpr int kBoardWidth = kColumns * kSlot + 5, kBoardHeight = kRows * kSlot + 5;

QImage Slot(const QImage& strip, int slot) {
    // Slots lie side by side along the strip, so slot n starts at n times kSlot.
    return strip.copy(slot * kSlot, 0, kSlot, kSlot).convertToFormat(QImage::Format_RGB32);
}

QImage Board(const NamedPictures& set, Lcg& random) {
    // The top-left 720 by 480 of the background is stretched to the board size without keeping its
    // aspect.
    QImage board = set.background.copy(0, 0, 720, 480)
                       .scaled(kBoardWidth, kBoardHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    for (int column = 0; column < kColumns; ++column) {
        // The last three columns are left empty, and every other column starts a random number of
        // rows down.
        const int emptyAbove = column >= 9 ? kRows : static_cast<int>(random.Between(0, 3));
        for (int row = emptyAbove; row < kRows; ++row) {
            int slot = static_cast<int>(random.Between(0, kBlockTypes));
            // Two fixed cells show slots 7 and 9 in place of a random block, so every board shows
            // those slots at the same place.
            if (row == 4 && column == 2) slot = 7;
            if (row == 5 && column == 5) slot = 9;
            quandrelo::TransBlt(board, column * kSlot, row * kSlot, kSlot, kSlot, Slot(set.strip, slot));
        }
    }
    // Slot 8 is drawn off the grid at pixel (15, 10), over whatever lies there.
    quandrelo::TransBlt(board, 15, 10, kSlot, kSlot, Slot(set.strip, 8));
    QPainter painter(&board);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(10, kBoardHeight - 8), QStringLiteral("Score: 1234   ") + set.name);
    return board;
}

}  // namespace

QImage ContactSheet(const std::vector<NamedPictures>& sets) {
    constexpr int kGap = 10, kPerRow = 4;
    // Rows are rounded up. For example, 5 sets need (5 + 3) / 4 = 2 rows of four.
    const int rows = (static_cast<int>(sets.size()) + kPerRow - 1) / kPerRow;
    QImage sheet(kPerRow * (kBoardWidth + kGap) + kGap, rows * (kBoardHeight + kGap) + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    // One generator is shared by all boards in turn, so each board's layout depends on the set's
    // position in the list as well as on the seed.
    Lcg random(99);
    for (size_t i = 0; i < sets.size(); ++i) {
        const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
        painter.drawImage(kGap + column * (kBoardWidth + kGap), kGap + row * (kBoardHeight + kGap),
                          Board(sets[i], random));
    }
    return sheet;
}

}  // namespace assets
