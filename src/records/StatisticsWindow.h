#pragma once

#include <QDialog>
#include <map>

#include "game/GameState.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"

class QLabel;

namespace quandrelo {

// frmStatistics: the lifetime counters with their ratios and averages, and a
// Reset that asks first and leaves the high scores alone.
class StatisticsWindow final : public QDialog {
public:
    StatisticsWindow(LifetimeCounters& counters, const GameState& state, SettingsSaver& saver, MessageBoxes& messages,
                     QWidget* parent = nullptr);

private:
    void Fill();
    void AskAndReset();
    QLabel* AddValue(const char* name, int x, int y, bool rightAligned = true);

    LifetimeCounters& counters_;
    const GameState& state_;
    SettingsSaver& saver_;
    MessageBoxes& messages_;
    QLabel* picBlocks_ = nullptr;
    std::map<QString, QLabel*> values_;
};

// Shows the statistics window modally and returns when it has closed.
void ShowStatistics(LifetimeCounters& counters, const GameState& state, SettingsSaver& saver, MessageBoxes& messages,
                    QWidget* parent);

}  // namespace quandrelo
