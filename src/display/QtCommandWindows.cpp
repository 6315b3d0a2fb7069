// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/QtCommandWindows.h"

#include <QCoreApplication>

#include <chrono>

#include "display/BlockCountWindow.h"
#include "display/BoardSurface.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"

namespace quandrelo {

namespace {
// Board y of the notice's first line; the text's x stays wherever the last print left it.
constexpr double kNoticeTop = 200;
}

QtCommandWindows::QtCommandWindows(QtBoardView& view, BoardSurface& board, const WorkSurfaces& surfaces, QWidget* owner)
    : view_(view), board_(board), surfaces_(surfaces), owner_(owner) {}

void QtCommandWindows::PrintNotice(CommandNotice notice) {
    view_.MoveTextTo(kNoticeTop);
    switch (notice) {
        // Each notice is one line printed into the board's kept image.
        case CommandNotice::Regenerating: view_.PrintText(tr("CHEATERS NEVER WIN!     PLEASE HOLD....")); break;
    }
    // Printing only changes the kept image, so this refresh is what puts the notice on screen.
    board_.Refresh();
}

void QtCommandWindows::ShowBlockCounts(const BlockCounts& counts) {
    std::array<const QImage*, 7> sprites{};
    // Index 0..6 holds the sprites of types 1..7, pointing into surfaces_, so they hold only while
    // those images are unchanged.
    for (int type = 1; type <= 7; ++type) sprites[static_cast<size_t>(type - 1)] = &surfaces_.picBlock(type);
    BlockCountWindow window(sprites, counts, owner_);
    // The window is local, so it is shown and destroyed before this returns.
    window.exec();
}

// Handles the events already waiting and returns; it does not wait for new ones.
void QtCommandWindows::RunPendingEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int64_t QtCommandWindows::Milliseconds() {
    using namespace std::chrono;
    // A steady clock never jumps with wall-clock changes, so only differences between two readings
    // mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace quandrelo
