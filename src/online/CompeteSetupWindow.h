// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "game/GameState.h"

class QLineEdit;
class QPushButton;

namespace quandrelo {

// frmCompeteSetup: the online name and e-mail address. Opening it answers
// the first-run request to show it (ShowSetupOnActivate is cleared). OK takes
// both boxes ("Anonymous" for an empty one) and accepts; Cancel and the close
// box change nothing; Details asks for the help page and keeps the window
// open. The boxes limit what is typed (20 and 50 characters), not what the
// settings file holds: a longer stored text shows whole and OK keeps it whole
// unless the player edited it.
class CompeteSetupWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CompeteSetupWindow(Options& options, QWidget* parent = nullptr);

signals:
    void DetailsRequested();

private:
    void TakeIdentity();

    Options& options_;
    QLineEdit* txtOnlineUserName_;
    QLineEdit* txtEmail_;
};

class DesktopOpener;
class SettingsSaver;

// Shows the setup window modally over `parent` and saves what OK took. The
// help page is the program folder's, in the player's language where there is
// one (`HelpPageFile`); when it is not there, Details does nothing.
void ShowCompetitionSetup(Options& options, SettingsSaver& settings, DesktopOpener& opener, const QString& appPath,
                          QWidget* parent);

}  // namespace quandrelo
