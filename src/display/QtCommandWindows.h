// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "game/Ports.h"

namespace quandrelo {

class QtBoardView;
class BoardSurface;
class WorkSurfaces;

// What the typed commands need of the window system: the notice over the
// board, the block counter window, a turn of the event loop and a clock.
class QtCommandWindows final : public CommandWindows, public EventPump, public Clock {
    Q_DECLARE_TR_FUNCTIONS(QtCommandWindows)

public:
    // The block counter opens over `owner`, the main window.
    QtCommandWindows(QtBoardView& view, BoardSurface& board, const WorkSurfaces& surfaces, QWidget* owner);

    // Printed at y 200 of the board in the board's current text size and colour.
    void PrintNotice(CommandNotice notice) override;
    void ShowBlockCounts(const BlockCounts& counts) override;
    void RunPendingEvents() override;
    int64_t Milliseconds() override;

private:
    QtBoardView& view_;
    BoardSurface& board_;
    const WorkSurfaces& surfaces_;
    QPointer<QWidget> owner_;
};

}  // namespace quandrelo
