#pragma once

#include <QPointer>
#include <QWidget>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/Ports.h"
#include "records/HighScoresWindow.h"

namespace quandrelo {

// Places a final score in the high-score table of its size and shows the
// table windows, at the end of a game and from the High Scores menu entry.
class HighScoreKeeper final : public HighScoreCheck {
public:
    HighScoreKeeper(GameState& state, Options& options, HighScoreTable& table, SettingsSaver& saver,
                    SoundEvents& sounds);

    // The window the high-score windows open over (the main window).
    void SetParentWindow(QWidget* parent) { parent_ = parent; }
    // What the table window's New Game, Online Options and World Top 50! do.
    void SetActions(HighScoresActions actions) { actions_ = std::move(actions); }

    // When Score enters the table of SizeOption: asks the name, places the
    // entry, saves, and shows the table with the entry in green.
    void CheckHighScore() override;

    // The table window, opened on the size of the game options.
    void ShowHighScoresTable();

private:
    GameState& state_;
    Options& options_;
    HighScoreTable& table_;
    SettingsSaver& saver_;
    SoundEvents& sounds_;
    HighScoresActions actions_;
    QPointer<QWidget> parent_;
};

}  // namespace quandrelo
