// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <array>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/Ports.h"

class QLabel;
class QPushButton;

namespace quandrelo {

// frmHighScores: the ten best scores of one size at a time, the entry placed
// last (LastHighRank of LastHighSize) in green. Its buttons are reported
// through signals; the window changes no record.
class HighScoresWindow final : public QDialog {
    Q_OBJECT
public:
    HighScoresWindow(const GameState& state, const HighScoreTable& table, QWidget* parent = nullptr);

    int16_t CurrentSize() const { return currentSize_; }
    // Shows the table of size option `size` (1..5).
    void SelectSize(int size);

signals:
    // The world list for the size of the game options.
    void WorldTop50Requested(int sizeOption);
    // The competition setup, opened while this window is hidden; it closes afterwards.
    void OnlineOptionsRequested();
    // A new game starts; the window closes.
    void NewGameRequested();
    void ResetListRequested();

private:
    const GameState& state_;
    const HighScoreTable& table_;
    int16_t currentSize_ = 2;
    std::array<QPushButton*, HighScoreTable::kSizes + 1> optSize_{};  // 1..5
    std::array<QLabel*, HighScoreTable::kRanks + 1> lblUser_{};       // 1..10
    std::array<QLabel*, HighScoreTable::kRanks + 1> lblScore_{};      // 1..10
};

}  // namespace quandrelo
