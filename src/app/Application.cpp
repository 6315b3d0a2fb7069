#include "app/Application.h"

#include <QApplication>
#include <QCoreApplication>

#include "app/GameCommands.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/QtCommandWindows.h"
#include "display/WorkSurfaces.h"
#include "game/Game.h"
#include "game/TypedCommands.h"
#include "display/GameOverWindow.h"
#include "online/AboutWindow.h"
#include "online/OfflineScoreSubmission.h"
#include "online/OnlineAddresses.h"
#include "online/WebLinks.h"
#include "platform/BlockingPacer.h"
#include "platform/ClockRandom.h"
#include "platform/DesktopOpener.h"
#include "platform/DisplaySettingsLauncher.h"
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
    Program();
    // The start sequence; returns the exit code once the event loop ends.
    int Main();

private:
    GamePorts Ports();
    void Connect();
    void ConnectCommandsAndLinks();
    void LoadChosenPlimSet(const QString& setName);

    QString appPath_ = ProgramFolder();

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
    PlimSetLoader plimSets_{appPath_, options_, surfaces_, window_, [this] { return window_.Board().OuterSize(); }};
    GameOverWindow results_{sounds_, &window_};

    Game game_{state_, options_, counters_, highScores_, Ports()};

    // The typed commands and the links to pages, mail and help.
    QtCommandWindows commandWindows_{view_, window_.Board(), surfaces_, &window_};
    TypedCommands typedCommands_{game_, options_, counters_, {&view_, &commandWindows_, &commandWindows_, &commandWindows_}};
    DefaultOnlineAddresses addresses_;
    QtDesktopOpener opener_;
    WebLinks links_{state_, addresses_, opener_, appPath_};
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
    ports.Settings = &settings_;
    ports.Messages = &messages_;
    ports.Screen = &screen_;
    ports.Launcher = &launcher_;
    ports.Random = &random_;
    return ports;
}

void Program::Connect() {
    // First, so that a closing save made while boards are regenerated stores
    // the player's sound mode (see TypedCommands::StopRegenerating).
    ConnectCommandsAndLinks();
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
        settings_.SaveSettings();
        QCoreApplication::exit(0);
    });
    QObject::connect(&window_, &MainWindow::ExitRequested, [] { QCoreApplication::exit(0); });
}

void Program::ConnectCommandsAndLinks() {
    QObject::connect(&window_, &MainWindow::CharacterTyped,
                     [this](QChar character) { typedCommands_.HandleTypedKey(character.unicode()); });
    const auto stopRegenerating = [this] { typedCommands_.StopRegenerating(); };
    QObject::connect(&window_, &MainWindow::CloseRequested, stopRegenerating);
    QObject::connect(&window_, &MainWindow::ExitRequested, stopRegenerating);

    QObject::connect(&window_, &MainWindow::WorldTop50Requested, [this] { links_.OpenWorldTop50(); });
    // The table may show another size; the page is always that of the options.
    QObject::connect(&highScoreKeeper_, &HighScoreKeeper::WorldTop50Requested, [this](int) { links_.OpenWorldTop50(); });
    QObject::connect(&window_, &MainWindow::HowToPlayRequested, [this] { links_.OpenHowToPlay(); });
    QObject::connect(&window_, &MainWindow::AboutRequested, [this] {
        AboutWindow about(addresses_.HomePageAddress(), &window_);
        QObject::connect(&about, &AboutWindow::DesignerMailRequested, [this] { links_.MailDesigner(); });
        QObject::connect(&about, &AboutWindow::ArtistMailRequested, [this] { links_.MailArtist(); });
        QObject::connect(&about, &AboutWindow::HomePageRequested, [this] { links_.OpenHomePage(); });
        about.exec();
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
    return QApplication::exec();
}

}  // namespace

int RunQuandrelo(int argc, char** argv) {
    QApplication application(argc, argv);
    Program program;
    return program.Main();
}

}  // namespace quandrelo
