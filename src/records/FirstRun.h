// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include "game/GameState.h"
#include "game/Ports.h"

namespace quandrelo {

class DesktopOpener;
class SettingsStore;

// The first-run and upgrade step of the start sequence, run before any
// setting is loaded:
// - a first run (FirstRun absent or "True") installs the built-in sets and
//   then stores FirstRun "False";
// - an upgrade (FirstRun "False", CurrentVersion other than this version) offers
//   the list of changes, then installs the built-in sets again;
// - any other start does nothing here.
// Installing ends with the question whether to compete online; Yes turns
// competing on and has the setup window open when the main window is first
// activated.
class FirstRun {
    Q_DECLARE_TR_FUNCTIONS(FirstRun)

public:
    // `appPath` holds changes.txt; `dataPath` holds ttemp/ and plimsets/ (the
    // same folder unless the game is installed where its player cannot write).
    FirstRun(SettingsStore& store, QString appPath, QString dataPath, Options& options, MessageBoxes& messages,
             DesktopOpener& opener);

    void CheckFirstRun();
    void InstallBuiltInSets();

private:
    void EndFirstRun();

    SettingsStore& store_;
    QString appPath_;
    QString dataPath_;
    Options& options_;
    MessageBoxes& messages_;
    DesktopOpener& opener_;
};

}  // namespace quandrelo
