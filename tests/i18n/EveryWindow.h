// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

#include "game/GameState.h"
#include "game/HighScoreTable.h"
#include "game/LifetimeCounters.h"
#include "sets/DiskSetFiles.h"
#include "support/RecordingPorts.h"

namespace quandrelo::testing {

// Every window of the game, made afresh in the language installed now (each
// window words itself when it is made), filled as a player would see it and
// laid out, none shown. A window that words a figure shows the widest the
// game has: the longest figures, every note of the results window.
class EveryWindow {
public:
    struct Window {
        QString name;  // a window may appear more than once, in different states
        std::unique_ptr<QWidget> widget;
    };

    EveryWindow();
    std::vector<Window> Make();

private:
    GameState state_;
    Options options_;
    LifetimeCounters counters_;
    HighScoreTable highScores_;
    RecordingPorts fake_;
    DiskSetFiles files_;
    QTemporaryDir data_;
};

// The widgets' own texts, in a stable order: "<window>/<widget>: <text>" for
// the window's title, every label and button and every menu caption (menus
// as "<window>/<menu>/<entry>").
std::vector<QString> TextsOf(const QString& window, QWidget& widget);

}  // namespace quandrelo::testing
