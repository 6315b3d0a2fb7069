// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/Ports.h"

namespace quandrelo {

// Places a final score in the high-score table of its size and shows the
// table windows, at the end of a game and from the High Scores menu entry.
// What the table window's other buttons ask for is passed on as signals.
class HighScoreKeeper final : public QObject, public HighScoreCheck {
    Q_OBJECT
public:
    // The windows open over `parent` (the main window).
    HighScoreKeeper(GameState& state, Options& options, HighScoreTable& table, SettingsSaver& saver,
                    SoundEvents& sounds, QWidget* parent);

    // When Score enters the table of SizeOption: asks the name, places the
    // entry, saves, and shows the table with the entry in green.
    void CheckHighScore() override;

    // The table window, opened on the size of the game options.
    void ShowHighScoresTable();

    // Empties every size's list and forgets the entry placed last.
    void ResetList();

signals:
    void NewGameRequested();
    void OnlineOptionsRequested();
    void WorldTop50Requested(int sizeOption);

private:
    GameState& state_;
    Options& options_;
    HighScoreTable& table_;
    SettingsSaver& saver_;
    SoundEvents& sounds_;
    QPointer<QWidget> parent_;
};

}  // namespace quandrelo
