// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include <algorithm>

#include "ProgramVersion.h"
#include "display/BoardGeometry.h"
#include "display/BoardSurface.h"
#include "display/QtBoardView.h"
#include "look/DefaultPictures.h"
#include "look/DialogLook.h"
#include "platform/WindowPlacement.h"

namespace quandrelo {

namespace {

// Shows the game window: a ClientArea holding the BoardSurface under the menu bar, with the menus
// built by BuildMainMenus. Board events, keys and menu triggers are turned into this window's
// signals, and after most of them SyncMenuMarks rereads the GameState and Options references,
// which must outlive the window. A keyboard cursor (cursor_) and the last pointer cell
// (pointerCell_) decide which cell a key or move refers to, and the pointer hides the cursor. The
// window's fixed size follows the board's outer size and stays centred when it changes. Show,
// hide, state and exposure events track whether the window is on screen. The caption is set again
// each time the window is activated.
const QString kCaption = QStringLiteral("Quandrelo ") + QString::fromLatin1(kProgramVersion);

// The client area under the menu bar: a line along its top edge, then the board.
class ClientArea final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Only the top line is painted; the board surface, a child widget, draws itself over the rest.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawLine(0, 0, width(), 0);
    }
};

// Four blocks of the built-in strip, two by two.
QIcon ProgramIcon() {
    // The strip is read as 30-pixel cells side by side, so it must hold at least four. Type t
    // lands at column t % 2 and row t / 2 of a 2 by 2 grid with 32-pixel steps; type 3 goes to
    // (33, 33).
    const QImage& strip = DefaultBlockStrip();
    QPixmap icon(64, 64);
    icon.fill(Qt::black);
    QPainter painter(&icon);
    const int cell = 30;
    for (int type = 0; type < 4; ++type) {
        const QRect target((type % 2) * 32 + 1, (type / 2) * 32 + 1, cell, cell);
        painter.drawImage(target, strip, QRect(type * cell, 0, cell, cell));
    }
    painter.end();
    return QIcon(icon);
}

}  // namespace

// The order matters: the menus exist before ConnectMenus wires them, and the board exists before
// its signals are connected. FitToBoard runs last, once the board can report its outer size.
MainWindow::MainWindow(const GameState& state, const Options& options, QWidget* parent)
    : QMainWindow(parent), state_(state), options_(options) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(kCaption);
    // The flags list only title, system menu, minimise and close, so the fixed-size window offers
    // no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ProgramIcon());

    menus_ = BuildMainMenus(*menuBar());
    client_ = new ClientArea(this);
    setCentralWidget(client_);
    board_ = new BoardSurface(client_);
    board_->setObjectName(QStringLiteral("picBack"));
    // The board sits kBoardMargin in from the client's top-left, matching the 2 * kBoardMargin
    // that FitToBoard adds to each dimension.
    board_->move(kBoardMargin, kBoardMargin);
    connect(board_, &BoardSurface::OuterSizeChanged, this, &MainWindow::FitToBoard);
    connect(board_, &BoardSurface::ButtonReleased, this, &MainWindow::ReleasedOnBoard);
    connect(board_, &BoardSurface::CharacterTyped, this, &MainWindow::Typed);
    connect(board_, &BoardSurface::PointerMoved, this, &MainWindow::PointerMovedOnBoard);
    // Clearing pointerCell_ makes the next move onto any cell count as a change. While the
    // keyboard cursor shows, its cell still holds, so no leave is reported.
    connect(board_, &BoardSurface::PointerLeft, this, [this] {
        pointerCell_.reset();
        if (!cursor_) emit PointerLeftBoard();
    });
    ConnectMenus();
    FitToBoard();
}

MainWindow::~MainWindow() = default;

// Searches every descendant of the window, which includes the menus because they are created under
// it. Returns the first match, or null.
QAction* MainWindow::MenuEntry(const QString& name) const { return findChild<QAction*>(name); }

template <typename Signal>
void MainWindow::Forward(QAction* entry, Signal signal) {
    // `signal` is a pointer to one of this class's parameterless signals. Emitting it first lets
    // its handlers change the records before the marks are read back.
    connect(entry, &QAction::triggered, this, [this, signal] {
        emit(this->*signal)();
        SyncMenuMarks();
    });
}

void MainWindow::ConnectMenus() {
    Forward(menus_.newGame, &MainWindow::NewGameRequested);
    Forward(menus_.viewHigh, &MainWindow::HighScoresRequested);
    Forward(menus_.top50, &MainWindow::WorldTop50Requested);
    Forward(menus_.todaysTop50, &MainWindow::TodaysTop50Requested);
    Forward(menus_.statistics, &MainWindow::StatisticsRequested);
    Forward(menus_.compSetup, &MainWindow::CompetitionSetupRequested);
    Forward(menus_.howToPlay, &MainWindow::HowToPlayRequested);
    Forward(menus_.about, &MainWindow::AboutRequested);
    Forward(menus_.copyCode, &MainWindow::CopyBoardCodeRequested);
    Forward(menus_.playBoard, &MainWindow::PlayBoardRequested);
    Forward(menus_.replayBoard, &MainWindow::ReplayBoardRequested);
    Forward(menus_.todaysBoard, &MainWindow::TodaysBoardRequested);
    Forward(menus_.undo, &MainWindow::UndoRequested);
    Forward(menus_.redo, &MainWindow::RedoRequested);
    Forward(menus_.hint, &MainWindow::HintRequested);
    Forward(menus_.watchGame, &MainWindow::WatchGameRequested);
    // Exit is forwarded straight to the signal, with no mark sync afterwards.
    connect(menus_.exit, &QAction::triggered, this, &MainWindow::ExitRequested);
    // Radio entries move their mark when chosen; the records decide where it
    // stays (a size the screen cannot show keeps the old mark).
    for (int types = 3; types <= 7; ++types)
        connect(menus_.blocks[types - 3], &QAction::triggered, this, [this, types] {
            emit BlockTypesChosen(types);
            SyncMenuMarks();
        });
    for (int option = 1; option <= 5; ++option)
        connect(menus_.sizes[option - 1], &QAction::triggered, this, [this, option] {
            SyncMenuMarks();
            emit SizeChosen(option);
            SyncMenuMarks();
        });
    for (int mode = 1; mode <= 3; ++mode)
        connect(menus_.sound[mode - 1], &QAction::triggered, this, [this, mode] {
            emit SoundModeChosen(mode);
            SyncMenuMarks();
        });
    connect(menus_.animate, &QAction::triggered, this, [this](bool checked) {
        emit AnimateToggled(checked);
        SyncMenuMarks();
    });
    // Group Preview's mark is not derived from the records here; the program sets it through
    // SetGroupPreviewChecked.
    connect(menus_.groupPreview, &QAction::triggered, this, &MainWindow::GroupPreviewToggled);
    connect(menus_.compete, &QAction::triggered, this, [this](bool checked) {
        emit CompeteToggled(checked);
        SyncMenuMarks();
    });
    // Entries 0 to 6 are the built-in sets: each index is cast to PlimSetEntry and sent as that
    // set's name.
    for (int entry = 0; entry < 7; ++entry)
        connect(menus_.plimSets[entry], &QAction::triggered, this, [this, entry] {
            // The set loader marks the set that really loaded.
            RestorePlimSetMark();
            emit PlimSetChosen(QString::fromLatin1(SetNameOf(static_cast<PlimSetEntry>(entry)).data()));
        });
    // Entry 7, Custom, opens the browser rather than naming a set.
    connect(menus_.plimSets[7], &QAction::triggered, this, [this] {
        // The browser moves the mark only when a set is chosen there.
        RestorePlimSetMark();
        emit PlimSetBrowserRequested();
    });
}

void MainWindow::SyncMenuMarks() {
    // Each mark is a comparison with the record, so a recorded value outside the menu's range
    // leaves none of that group's entries checked.
    for (int mode = 1; mode <= 3; ++mode) menus_.sound[mode - 1]->setChecked(options_.SoundMode == mode);
    for (int types = 3; types <= 7; ++types) menus_.blocks[types - 3]->setChecked(state_.BlockTypes == types);
    for (int option = 1; option <= 5; ++option) menus_.sizes[option - 1]->setChecked(option == state_.SizeOption);
    menus_.animate->setChecked(options_.Animate);
    menus_.compete->setChecked(options_.CompeteOnline);
    menus_.undo->setEnabled(CanUndo(state_));
    menus_.redo->setEnabled(CanRedo(state_));
    // A game that ended takes no more moves from the keyboard, and a watch
    // taken over is the player's: neither leaves its mark on the board.
    if (!state_.GameInProgress && cursor_) ShowCursor({});
    board_->SetNotice(BoardNotice(state_));
}

void MainWindow::SetGroupPreviewChecked(bool checked) { menus_.groupPreview->setChecked(checked); }

void MainWindow::ShowConfirmation(const QString& text) { board_->Flash(text, kConfirmationMs); }

// Cells are numbered from 1, so a cursor beyond the new width or height is hidden rather than
// clamped.
void MainWindow::FitToBoard() {
    // A smaller board may leave the keyboard cursor outside it.
    if (cursor_ && (cursor_->first > state_.BoardWidth || cursor_->second > state_.BoardHeight)) ShowCursor({});
    const QSize outer = board_->OuterSize();
    // For example, an outer size of 544 by 364 gives a client of 560 by 380 with the margin of 8.
    const QSize client(outer.width() + 2 * kBoardMargin, outer.height() + 2 * kBoardMargin);
    const QRect frameBefore = frameGeometry();
    const QSize sizeBefore = size();
    client_->setFixedSize(client);
    // heightForWidth gives -1 when the bar has no height-for-width, so the size hint's height is
    // used instead.
    const int menuHeight = menuBar()->heightForWidth(client.width());
    setFixedSize(client.width(), client.height() + (menuHeight > 0 ? menuHeight : menuBar()->sizeHint().height()));
    // A window on show grows and shrinks about its middle, on its own screen:
    // growing from a corner moved it with every change of size, and a large
    // board ran past the screen's edge.
    if (!isVisible() || size() == sizeBefore) return;
    // The frame grows by the same amount as the window. Shifting the top-left by half the
    // old-minus-new frame difference keeps the centre: 180 pixels wider moves it 90 to the left.
    const QSize frame = frameBefore.size() + (size() - sizeBefore);
    const QPoint keepsTheMiddle = frameBefore.topLeft() + QPoint((frameBefore.width() - frame.width()) / 2,
                                                                 (frameBefore.height() - frame.height()) / 2);
    MoveOntoScreen(*this, keepsTheMiddle, screen());
}

// Marks only the given entry, clears the rest, and remembers it so RestorePlimSetMark can put the
// mark back.
void MainWindow::CheckPlimSetEntry(PlimSetEntry entry) {
    for (size_t index = 0; index < menus_.plimSets.size(); ++index)
        menus_.plimSets[index]->setChecked(static_cast<PlimSetEntry>(index) == entry);
    checkedPlimSet_ = entry;
    plimSetMarked_ = true;
}

// Before any set has been marked, every plim set entry is cleared instead.
void MainWindow::RestorePlimSetMark() {
    if (plimSetMarked_)
        CheckPlimSetEntry(checkedPlimSet_);
    else
        for (QAction* entry : menus_.plimSets) entry->setChecked(false);
}

void MainWindow::ReleasedOnBoard(Qt::MouseButton button, QPointF position) {
    if (button == Qt::RightButton) {
        // Adding BoardSurface::kBorder to each coordinate places the themes menu on the board
        // widget where the button was released.
        const QPoint inside = position.toPoint() + QPoint(BoardSurface::kBorder, BoardSurface::kBorder);
        menus_.themes->popup(board_->mapToGlobal(inside));
        return;
    }
    // A release that CellAt does not map to a cell plays nothing.
    if (const auto cell = CellAt(position.x(), position.y(), state_.BoardWidth, state_.BoardHeight))
        PlayCell(cell->first, cell->second);
}

void MainWindow::PlayCell(int column, int row) {
    emit CellReleased(column, row);
    // A game's end may switch competing off when its score cannot be sent.
    SyncMenuMarks();
}

void MainWindow::PointerMovedOnBoard(QPointF position) {
    // Events within the same cell are dropped, so the signals below fire only when the cell
    // changes.
    const auto cell = CellAt(position.x(), position.y(), state_.BoardWidth, state_.BoardHeight);
    if (cell == pointerCell_) return;
    pointerCell_ = cell;
    // The pointer takes over from the keyboard.
    ShowCursor({});
    if (cell)
        emit PointerOverCell(cell->first, cell->second);
    else
        emit PointerLeftBoard();
}

bool MainWindow::MoveCursor(int key) {
    int dc = 0, dr = 0;
    switch (key) {
        case Qt::Key_Left: dc = -1; break;
        case Qt::Key_Right: dc = 1; break;
        case Qt::Key_Up: dr = -1; break;
        case Qt::Key_Down: dr = 1; break;
        default: return false;
    }
    // On an empty board an arrow is still consumed, so it never reaches the typed-character path.
    if (state_.BoardWidth < 1 || state_.BoardHeight < 1) return true;
    // The cursor first shows on the bottom-left cell, where blocks settle.
    std::pair<int, int> cell = cursor_.value_or(std::pair<int, int>{1, state_.BoardHeight});
    if (cursor_) {
        cell.first = std::clamp(cell.first + dc, 1, static_cast<int>(state_.BoardWidth));
        cell.second = std::clamp(cell.second + dr, 1, static_cast<int>(state_.BoardHeight));
    }
    ShowCursor(cell);
    emit PointerOverCell(cell.first, cell.second);
    return true;
}

void MainWindow::ShowCursor(std::optional<std::pair<int, int>> cell) {
    // The rectangle covers one cell in board pixels: cell (2, 3) starts at (kCellPixels, 2 *
    // kCellPixels). An empty cell hides the rectangle.
    cursor_ = cell;
    board_->SetCursorRect(cell ? QRect((cell->first - 1) * kCellPixels, (cell->second - 1) * kCellPixels, kCellPixels,
                                       kCellPixels)
                               : QRect());
}

void MainWindow::Typed(QChar character) {
    // The typed commands see every character, Space and Enter included.
    emit CharacterTyped(character);
    // Space and carriage return play the cursor's cell only while the cursor shows.
    if (cursor_ && (character == u' ' || character == u'\r')) {
        const auto [column, row] = *cursor_;
        PlayCell(column, row);
    }
}

bool MainWindow::event(QEvent* event) {
    // Activation is handled before the base class, and it restores the window caption each time.
    if (event->type() == QEvent::WindowActivate) {
        setWindowTitle(kCaption);
        emit Activated();
    }
    // Show, hide and state changes are checked after the base class has processed them, so
    // FollowOnScreen reads the updated visibility and minimised state.
    const bool result = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: FollowOnScreen(); break;
        default: break;
    }
    return result;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Window systems that unmap a window they do not show (another desktop,
    // some minimising) say so only by its exposure.
    if (watched == watchedHandle_ && event->type() == QEvent::Expose)
        QMetaObject::invokeMethod(this, &MainWindow::FollowOnScreen, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::FollowOnScreen() {
    QWindow* handle = windowHandle();
    // The filter is installed once for each new window handle; before one exists, the window
    // counts as exposed.
    if (handle && handle != watchedHandle_) {
        handle->installEventFilter(this);
        watchedHandle_ = handle;
    }
    const bool onScreen = isVisible() && !isMinimized() && (!handle || handle->isExposed());
    // Only changes are signalled; since onScreen_ starts false, the first visible check emits
    // true.
    if (onScreen == onScreen_) return;
    onScreen_ = onScreen;
    emit OnScreenChanged(onScreen);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; saving and ending are left to whoever handles CloseRequested.
    event->accept();
    emit CloseRequested();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Arrow keys stop here. Keys that yield no characters go on to QMainWindow's own handling, and
    // each character of the rest goes through Typed.
    if (MoveCursor(event->key())) return;
    const QString text = TypedCharacters(*event);
    if (text.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    for (const QChar character : text) Typed(character);
}

}  // namespace quandrelo
