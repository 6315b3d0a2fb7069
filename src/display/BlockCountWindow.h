// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QImage>

#include <array>

#include "game/Ports.h"

namespace quandrelo {

// frmBlockCount: how many blocks of each type are left, beside each type's
// sprite, for the cheater who asked. It only shows; the command that opens it
// has already charged for it.
class BlockCountWindow final : public QDialog {
    Q_OBJECT
public:
    // `sprites` are the current set's block sprites, types 1 to 7.
    BlockCountWindow(const std::array<const QImage*, 7>& sprites, const BlockCounts& counts, QWidget* parent = nullptr);

    static constexpr int kWidth = 260;
    static constexpr int kHeight = 320;
};

}  // namespace quandrelo
