// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "game/Ports.h"

namespace quandrelo {

// Opens the desktop's display settings: the first known program found on the
// PATH, started directly (no shell) with fixed arguments.
class DisplaySettingsLauncher final : public ProgramLauncher {
public:
    struct Candidate {
        QString program;
        QStringList arguments;
    };

    DisplaySettingsLauncher();
    explicit DisplaySettingsLauncher(std::vector<Candidate> candidates) : candidates_(std::move(candidates)) {}

    void OpenDisplaySettings() override;

    // The candidate that would be started, or null when none is installed.
    const Candidate* FindInstalled() const;

private:
    std::vector<Candidate> candidates_;
};

}  // namespace quandrelo
