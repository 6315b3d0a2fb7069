#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/Ports.h"

class QLabel;
class QPushButton;

namespace quandrelo {

// What the table window's buttons reach outside the records. Any may be empty:
// its button then does nothing.
struct HighScoresActions {
    std::function<void()> NewGame;
    std::function<void()> OnlineOptions;           // the competition setup, modal
    std::function<void(int16_t sizeOption)> WorldTop50;  // opens the world list for that size
};

// frmHighScores: the ten best scores of one size at a time, the entry placed
// last (LastHighRank of LastHighSize) in green.
class HighScoresWindow final : public QDialog {
public:
    HighScoresWindow(GameState& state, HighScoreTable& table, SettingsSaver& saver, HighScoresActions actions,
                     QWidget* parent = nullptr);

    int16_t CurrentSize() const { return currentSize_; }
    // Shows the table of size option `size` (1..5).
    void SelectSize(int size);

private:
    void ResetList();
    void StartNewGame();
    void OpenOnlineOptions();

    GameState& state_;
    HighScoreTable& table_;
    SettingsSaver& saver_;
    HighScoresActions actions_;
    int16_t currentSize_ = 2;
    std::array<QPushButton*, HighScoreTable::kSizes + 1> optSize_{};  // 1..5
    std::array<QLabel*, HighScoreTable::kRanks + 1> lblUser_{};       // 1..10
    std::array<QLabel*, HighScoreTable::kRanks + 1> lblScore_{};      // 1..10
};

}  // namespace quandrelo
