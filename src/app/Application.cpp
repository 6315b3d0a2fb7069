#include "app/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include "app/GameCommands.h"
#include "app/StartupSaves.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/WorkSurfaces.h"
#include "game/Game.h"
#include "display/GameOverWindow.h"
#include "online/OfflineScoreSubmission.h"
#include "platform/BlockingPacer.h"
#include "platform/ClockRandom.h"
#include "platform/DisplaySettingsLauncher.h"
#include "platform/PlayerDataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "records/FirstRun.h"
#include "records/HighScoreKeeper.h"
#include "records/SettingsPersistence.h"
#include "records/StatisticsWindow.h"
#include "sets/PlimSetLoader.h"
#include "sets/SilentSoundEvents.h"

namespace quandrelo {

namespace {

// The whole program: the program-wide records, the real ports and the windows,
// declared in the order they depend on each other and torn down in reverse.
// Everything is handed what it needs as it is built; Connect() then links
// what the windows report to what the program does about it.
class Program {
public:
    static constexpr int kStartSaveDelayMs = 150;

    Program();
    // The start sequence; returns the exit code once the event loop ends.
    int Main();

private:
    GamePorts Ports();
    void Connect();
    void LoadChosenPlimSet(const QString& setName);

    // AppPath, and the folder of plimsets/ and ttemp/: the same folder unless
    // the program is installed where its player cannot write.
    ProgramFolders folders_ = ChooseProgramFolders(ProgramFolder(), PerUserDataFolder());
    QString appPath_ = folders_.appPath;
    QString dataPath_ = folders_.dataPath;

    // Program-wide records.
    GameState state_;
    Options options_;
    LifetimeCounters counters_;
    HighScoreTable highScores_;

    // The main window and the surfaces it shows; every dialog opens over it.
    WorkSurfaces surfaces_;
    MainWindow window_{state_, options_};
    QtBoardView view_{state_, surfaces_, window_.Board()};

    // Ports over the platform.
    BlockingPacer pacer_;
    ClockRandom random_{0};
    DisplaySettingsLauncher launcher_;
    QtMessageBoxes messages_{&window_};
    QtScreenMetrics screen_;
    OfflineScoreSubmission online_;
    SilentSoundEvents sounds_;
    SettingsStore store_{SettingsStore::DefaultFilePath()};
    SettingsPersistence settings_{store_, {state_, options_, counters_, highScores_}, messages_, appPath_};
    HighScoreKeeper highScoreKeeper_{state_, options_, highScores_, settings_, sounds_, &window_};
    PlimSetLoader plimSets_{dataPath_, options_, surfaces_, window_, [this] { return window_.Board().OuterSize(); }};
    GameOverWindow results_{sounds_, &window_};
    StartupSaves startSaves_{settings_};

    Game game_{state_, options_, counters_, highScores_, Ports()};
};

Program::Program() { Connect(); }

GamePorts Program::Ports() {
    GamePorts ports;
    ports.View = &view_;
    ports.Pauses = &pacer_;
    ports.Sounds = &sounds_;
    ports.Results = &results_;
    ports.Online = &online_;
    ports.HighScores = &highScoreKeeper_;
    ports.Settings = &startSaves_;
    ports.Messages = &messages_;
    ports.Screen = &screen_;
    ports.Launcher = &launcher_;
    ports.Random = &random_;
    return ports;
}

void Program::Connect() {
    ConnectGameCommands(window_, game_);
    const auto newGame = [this] { game_.NewGame(); };
    QObject::connect(&results_, &GameOverWindow::NewGameRequested, newGame);
    QObject::connect(&highScoreKeeper_, &HighScoreKeeper::NewGameRequested, newGame);

    QObject::connect(&window_, &MainWindow::PlimSetChosen, [this](const QString& name) { LoadChosenPlimSet(name); });

    QObject::connect(&window_, &MainWindow::HighScoresRequested, [this] { highScoreKeeper_.ShowHighScoresTable(); });
    QObject::connect(&window_, &MainWindow::StatisticsRequested,
                     [this] { ShowStatistics(counters_, state_, settings_, messages_, &window_); });

    QObject::connect(&window_, &MainWindow::Activated, [this] { view_.DrawBoard(); });
    // Closing saves; E&xit leaves without saving.
    QObject::connect(&window_, &MainWindow::CloseRequested, [this] {
        startSaves_.Release();
        settings_.SaveSettings();
        QCoreApplication::exit(0);
    });
    QObject::connect(&window_, &MainWindow::ExitRequested, [this] {
        startSaves_.Release();  // the start's own save is not skipped by E&xit
        QCoreApplication::exit(0);
    });
}

void Program::LoadChosenPlimSet(const QString& setName) {
    options_.PlimSetName = setName.toStdString();
    plimSets_.LoadPlimSet();
    view_.DrawBoard();
}

int Program::Main() {
    // AppPath is fixed first of all, as the program is put together (appPath_).
    random_ = ClockRandom();  // seeded from the time of day
    CheckFirstRun(store_);
    settings_.LoadSettings(game_, window_);
    plimSets_.LoadPlimSet();
    game_.NewGame();
    window_.SyncMenuMarks();
    window_.show();
    // The start's save waits until the window has shown the board.
    QTimer::singleShot(kStartSaveDelayMs, &window_, [this] { startSaves_.Release(); });
    return QApplication::exec();
}

}  // namespace

int RunQuandrelo(int argc, char** argv) {
    QApplication application(argc, argv);
    Program program;
    return program.Main();
}

}  // namespace quandrelo
