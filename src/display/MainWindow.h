#pragma once

#include <QMainWindow>
#include <QPointF>
#include <functional>

#include "records/MainMenuSync.h"
#include "display/MainMenus.h"
#include "game/Game.h"
#include "sets/PlimSetMenu.h"

namespace quandrelo {

class BoardSurface;

// What the main window calls beyond its own menus: the rules, the board's
// redraw, saving and loading. Filled in by the application once the game exists.
struct MainWindowLinks {
    Game* game = nullptr;
    BoardView* view = nullptr;
    SettingsSaver* settings = nullptr;
    std::function<void()> loadPlimSet;  // makes Options::PlimSetName the current set
};

// frmMain: the board surface picBack under the menu bar, the menus with their
// check marks, and the routing of clicks and keys on the board.
class MainWindow final : public QMainWindow, public MainMenuSync, public PlimSetMenuMarks {
    Q_OBJECT
public:
    MainWindow(GameState& state, Options& options, QWidget* parent = nullptr);
    ~MainWindow() override;

    void Link(MainWindowLinks links) { links_ = std::move(links); }

    BoardSurface& Board() { return *board_; }
    const MainMenus& Menus() const { return menus_; }
    // The menu entry with this name ("mnuNewGame", "mnuSizes3", "mnuThemes", ...), or null.
    QAction* MenuEntry(const QString& name) const;

    // The size check mark follows the size option (the board view's hook).
    void ShowSizeChecked(int16_t sizeOption);
    // Makes the window exactly fit the board surface at its current size.
    void FitToBoard();

    // MainMenuSync
    void SyncSoundMenu() override;
    void SyncBlockTypesMenu() override;
    void SetAnimateChecked(bool checked) override;
    void SetCompeteChecked(bool checked) override;
    // PlimSetMenuMarks
    void CheckPlimSetEntry(PlimSetEntry entry) override;

    // Windows and commands that live elsewhere; an empty one does nothing.
    std::function<void()> showHighScores;
    std::function<void()> showStatistics;
    std::function<void()> openWorldTop50;
    std::function<void()> openHowToPlay;
    std::function<void()> showAbout;
    std::function<void()> showCompetitionSetup;  // also opened on activation when asked for
    std::function<void()> showPlimSetBrowser;
    // Characters typed on the window or the board.
    std::function<void(QChar)> handleTypedKey;
    // Ends the event loop; both ways of leaving the program use it.
    std::function<void()> endProgram;

    static constexpr int kBoardMargin = 8;  // 120 twips around the board surface

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ConnectMenus();
    void ReleasedOnBoard(Qt::MouseButton button, QPointF position);
    void Activated();
    void ChooseBlockTypes(int types);
    void ChooseSize(int16_t sizeOption);
    void ChooseSoundMode(int mode);
    void ChoosePlimSet(PlimSetEntry entry);
    void ChooseCustomPlimSet();
    void ToggleAnimate(bool checked);
    void ToggleCompete(bool checked);
    void Save();
    static void Call(const std::function<void()>& command);

    GameState& state_;
    Options& options_;
    MainWindowLinks links_;
    MainMenus menus_;
    QWidget* client_ = nullptr;
    BoardSurface* board_ = nullptr;
    PlimSetEntry checkedPlimSet_ = PlimSetEntry::Default;
    bool plimSetMarked_ = false;
};

}  // namespace quandrelo
