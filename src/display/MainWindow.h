// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointF>

#include <optional>
#include <utility>

#include "display/MainMenus.h"
#include "game/GameState.h"
#include "sets/PlimSetMenu.h"

namespace quandrelo {

class BoardSurface;

// frmMain: the board surface picBack under the menu bar and the menus with
// their check marks. It reads the game record to show its marks and tells
// the program what the player did through its signals; it changes no record
// itself. After every command and every turn it brings its marks into line
// with the records.
class MainWindow final : public QMainWindow, public PlimSetMenuMarks {
    Q_OBJECT
public:
    MainWindow(const GameState& state, const Options& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    BoardSurface& Board() { return *board_; }
    const MainMenus& Menus() const { return menus_; }
    // The menu entry with this name ("mnuNewGame", "mnuSizes3", "mnuThemes", ...), or null.
    QAction* MenuEntry(const QString& name) const;

    // Every check mark from the records: size, block types, sound, Animate,
    // Compete Online; and whether Undo and Redo have a turn to work on.
    void SyncMenuMarks();
    void SetGroupPreviewChecked(bool checked);
    // A short line on the board that clears itself ("Board code copied: ...").
    void ShowConfirmation(const QString& text);

    // The keyboard cursor's cell, or nothing while it is hidden.
    std::optional<std::pair<int, int>> CursorCell() const { return cursor_; }

    // PlimSetMenuMarks
    void CheckPlimSetEntry(PlimSetEntry entry) override;

    static constexpr int kBoardMargin = 8;  // 120 twips around the board surface

signals:
    void NewGameRequested();
    void HighScoresRequested();
    void WorldTop50Requested();
    void TodaysTop50Requested();
    void StatisticsRequested();
    void BlockTypesChosen(int types);
    void SizeChosen(int sizeOption);
    void SoundModeChosen(int mode);
    void AnimateToggled(bool on);
    void CompeteToggled(bool on);
    void CompetitionSetupRequested();
    // A set of the Plim Sets menu, by its folder name ("default", "stars", ...).
    void PlimSetChosen(QString setName);
    void PlimSetBrowserRequested();
    void HowToPlayRequested();
    void AboutRequested();
    void CopyBoardCodeRequested();
    void PlayBoardRequested();
    void ReplayBoardRequested();
    void TodaysBoardRequested();
    void UndoRequested();
    void RedoRequested();
    void HintRequested();
    void WatchGameRequested();
    // A left or middle button released over a cell of the board, or Space or
    // Enter pressed on the keyboard cursor's cell.
    void CellReleased(int column, int row);
    // The pointer (or the keyboard cursor) rests on a cell; it left the board.
    void PointerOverCell(int column, int row);
    void PointerLeftBoard();
    void GroupPreviewToggled(bool on);
    // Characters typed on the window or the board.
    void CharacterTyped(QChar character);
    // The window became the active one.
    void Activated();
    // The window came onto the screen, or left it: minimised, hidden or no
    // longer exposed anywhere.
    void OnScreenChanged(bool onScreen);
    // The player closed the window (the program saves and ends); E&xit ends at once.
    void CloseRequested();
    void ExitRequested();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConnectMenus();
    // Connects a menu entry to a signal, then brings the marks into line.
    template <typename Signal>
    void Forward(QAction* entry, Signal signal);
    void ReleasedOnBoard(Qt::MouseButton button, QPointF position);
    void PointerMovedOnBoard(QPointF position);
    void Typed(QChar character);
    // Arrow keys move the keyboard cursor; returns whether the key was one.
    bool MoveCursor(int key);
    void ShowCursor(std::optional<std::pair<int, int>> cell);
    // A turn on (column, row), then the marks of whatever it changed.
    void PlayCell(int column, int row);
    void FitToBoard();
    void RestorePlimSetMark();
    void FollowOnScreen();

    const GameState& state_;
    const Options& options_;
    MainMenus menus_;
    QWidget* client_ = nullptr;
    BoardSurface* board_ = nullptr;
    std::optional<std::pair<int, int>> cursor_;
    std::optional<std::pair<int, int>> pointerCell_;
    PlimSetEntry checkedPlimSet_ = PlimSetEntry::Default;
    bool plimSetMarked_ = false;
    bool onScreen_ = false;
    QObject* watchedHandle_ = nullptr;
};

}  // namespace quandrelo
