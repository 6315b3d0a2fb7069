// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "game/GameState.h"
#include "game/Ports.h"

class QLineEdit;
class QPushButton;

namespace quandrelo {

// frmHighScore: asks the name for a new high score. It has no close box; OK
// or Enter closes it and leaves the name in PlayerName ("Anonymous" if empty).
class HighScoreEntryWindow final : public QDialog {
    Q_OBJECT
public:
    HighScoreEntryWindow(Options& options, SoundEvents& sounds, QWidget* parent = nullptr);

protected:
    void reject() override {}  // Escape and the window manager's close do nothing here

private:
    void TakeName();

    Options& options_;
    QLineEdit* txtUserName_;
    QPushButton* cmdOK_;
};

}  // namespace quandrelo
