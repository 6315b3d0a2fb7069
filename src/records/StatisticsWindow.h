// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <map>

#include "game/GameState.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"

class QLabel;

namespace quandrelo {

// frmStatistics: the lifetime counters with their ratios and averages, and a
// Reset that asks first. The window shows the counters; resetting them is
// left to whoever listens to ResetRequested.
class StatisticsWindow final : public QDialog {
    Q_OBJECT
public:
    StatisticsWindow(const LifetimeCounters& counters, MessageBoxes& messages, QWidget* parent = nullptr);

    // Shows the counters as they are now.
    void Fill();

signals:
    // The player answered Yes to resetting the statistics.
    void ResetRequested();

private:
    void AskToReset();
    QLabel* AddValue(const char* name, int x, int y, bool rightAligned = true);

    const LifetimeCounters& counters_;
    MessageBoxes& messages_;
    QLabel* picBlocks_ = nullptr;
    std::map<QString, QLabel*> values_;
};

// A reset the player confirms in `window` clears `counters` (ResetStatistics)
// and saves.
void ResetCountersOnRequest(StatisticsWindow& window, LifetimeCounters& counters, const GameState& state,
                            SettingsSaver& saver);

// Shows the statistics window modally and returns when it has closed. A reset
// the player confirms there clears the counters (ResetStatistics) and saves.
void ShowStatistics(LifetimeCounters& counters, const GameState& state, SettingsSaver& saver, MessageBoxes& messages,
                    QWidget* parent);

}  // namespace quandrelo
