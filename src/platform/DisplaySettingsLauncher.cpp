// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplaySettingsLauncher.h"

#include <QProcess>
#include <QStandardPaths>

namespace quandrelo {

// The order is the order of preference: the first program found on the PATH wins, and those with
// no arguments are started bare.
DisplaySettingsLauncher::DisplaySettingsLauncher()
    : candidates_{
          {"gnome-control-center", {"display"}},
          {"systemsettings", {"kcm_kscreen"}},
          {"xfce4-display-settings", {}},
          {"cinnamon-settings", {"display"}},
          {"mate-display-properties", {}},
          {"lxqt-config-monitor", {}},
          {"arandr", {}},
      } {}

const DisplaySettingsLauncher::Candidate* DisplaySettingsLauncher::FindInstalled() const {
    // Each candidate is looked up on the PATH in turn; null comes back only when none is found.
    for (const Candidate& candidate : candidates_)
        if (!QStandardPaths::findExecutable(candidate.program).isEmpty()) return &candidate;
    return nullptr;
}

void DisplaySettingsLauncher::OpenDisplaySettings() {
    // Started by its full path and detached, so no shell parses the arguments and the program
    // outlives the game; with none installed nothing happens.
    if (const Candidate* candidate = FindInstalled())
        QProcess::startDetached(QStandardPaths::findExecutable(candidate->program), candidate->arguments);
}

}  // namespace quandrelo
