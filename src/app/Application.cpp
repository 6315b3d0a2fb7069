#include "app/Application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <utility>

#include "app/GameCommands.h"
#include "app/StartupSaves.h"
#include "display/BoardSurface.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/QtCommandWindows.h"
#include "display/WorkSurfaces.h"
#include "game/Game.h"
#include "game/TypedCommands.h"
#include "display/GameOverWindow.h"
#include "online/AboutWindow.h"
#include "online/CompeteSetupWindow.h"
#include "online/OnlineAddresses.h"
#include "online/OnlineScoreSubmission.h"
#include "online/UdpDatagramSender.h"
#include "online/WebLinks.h"
#include "platform/BlockingPacer.h"
#include "platform/ClockRandom.h"
#include "platform/DesktopOpener.h"
#include "platform/DisplaySettingsLauncher.h"
#include "platform/PlayerDataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "records/ComfortSettings.h"
#include "records/FirstRun.h"
#include "records/HighScoreKeeper.h"
#include "records/SettingsPersistence.h"
#include "records/OnlineSettings.h"
#include "records/StatisticsWindow.h"
#include "sets/DiskSetFiles.h"
#include "sets/PlimSetBrowser.h"
#include "sets/PlimSetLoader.h"
#include "sets/SdlSoundPlayer.h"
#include "sets/SoundEventPlayer.h"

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
    void OpenPlimSetBrowser();
    void LoadPlimSet();
    void ConnectCommandsAndLinks();
    void ConnectOnline();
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
    DiskSetFiles setFiles_;
    SdlSoundPlayer soundPlayer_;
    SettingsStore store_{SettingsStore::DefaultFilePath()};
    SettingsPersistence settings_{store_, {state_, options_, counters_, highScores_}, messages_, appPath_};
    // The game's and the sounds' saves while the program starts: one, later.
    StartupSaves startSaves_{settings_};
    SoundEventPlayer sounds_{dataPath_, options_, setFiles_, soundPlayer_, startSaves_};
    OnlineSettings onlineAddresses_{store_};
    QtDesktopOpener opener_;
    UdpDatagramSender datagrams_;
    OnlineScoreSubmission online_{state_, options_, onlineAddresses_, datagrams_, messages_, window_};
    HighScoreKeeper highScoreKeeper_{state_, options_, highScores_, settings_, sounds_, &window_};
    PlimSetLoader plimSets_{dataPath_, options_, window_, setFiles_};
    GameOverWindow results_{sounds_, &window_};
    ComfortSettings comforts_{store_, settings_};
    std::function<void()> updateGroupPreview_;
    FirstRun firstRun_{store_, appPath_, dataPath_, options_, messages_, opener_};

    Game game_{state_, options_, counters_, highScores_, Ports()};

    // The typed commands and the links to pages, mail and help.
    QtCommandWindows commandWindows_{view_, window_.Board(), surfaces_, &window_};
    TypedCommands typedCommands_{game_, options_, counters_, {&view_, &commandWindows_, &commandWindows_, &commandWindows_}};
    WebLinks links_{state_, onlineAddresses_, opener_, appPath_};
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
    // First, so that a closing save made while boards are regenerated stores
    // the player's sound mode (see TypedCommands::StopRegenerating).
    ConnectCommandsAndLinks();
    ConnectOnline();
    updateGroupPreview_ = ConnectGroupPreview(window_, game_, view_, comforts_);
    ConnectGameCommands(window_, game_);
    // The board the turn left is previewed where the pointer still rests.
    QObject::connect(&window_, &MainWindow::CellReleased, [this] { updateGroupPreview_(); });
    const auto newGame = [this] { game_.NewGame(); };
    QObject::connect(&results_, &GameOverWindow::NewGameRequested, newGame);
    QObject::connect(&highScoreKeeper_, &HighScoreKeeper::NewGameRequested, newGame);

    QObject::connect(&window_, &MainWindow::PlimSetChosen, [this](const QString& name) { LoadChosenPlimSet(name); });
    QObject::connect(&window_, &MainWindow::PlimSetBrowserRequested, [this] { OpenPlimSetBrowser(); });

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

void Program::OpenPlimSetBrowser() {
    if (!PlimSetBrowser::SetsFolderListed(dataPath_, setFiles_, messages_)) return;
    PlimSetBrowser browser(dataPath_, options_, setFiles_, messages_, &window_);
    if (!browser.Filled()) return;
    QObject::connect(&browser, &PlimSetBrowser::SetChosen, [this](const QString& name) { LoadChosenPlimSet(name); });
    QObject::connect(&browser, &PlimSetBrowser::DownloadSiteRequested,
                     [this] { opener_.Open(QUrl(onlineAddresses_.PlimSetSite())); });
    browser.exec();
}

// The set named by Options::PlimSetName becomes current: its pictures go to
// the work surfaces. The background is stretched by whoever knows the board's
// size: the start's NewGame, or a set chosen in play.
void Program::LoadPlimSet() {
    const LoadedPlimSet set = plimSets_.LoadPlimSet();
    surfaces_.UsePlimSet(set.Strip, set.Background, set.TextColor);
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
        AboutWindow about(onlineAddresses_.HomePageAddress(), links_.DesignerMailTarget(), links_.ArtistMailTarget(),
                          &window_);
        QObject::connect(&about, &AboutWindow::DesignerMailRequested, [this] { links_.MailDesigner(); });
        QObject::connect(&about, &AboutWindow::ArtistMailRequested, [this] { links_.MailArtist(); });
        QObject::connect(&about, &AboutWindow::HomePageRequested, [this] { links_.OpenHomePage(); });
        about.exec();
    });
}

void Program::ConnectOnline() {
    const auto showSetupOver = [this](QWidget* owner) {
        ShowCompetitionSetup(options_, settings_, opener_, appPath_, owner);
    };
    // Connected before the board's redraw: a setup asked for at the first run
    // opens when the main window first becomes active, before it is drawn.
    QObject::connect(&window_, &MainWindow::Activated, [this, showSetupOver] {
        if (options_.ShowSetupOnActivate) showSetupOver(&window_);
        online_.ResolveServerAhead();
    });
    QObject::connect(&window_, &MainWindow::CompetitionSetupRequested, [this, showSetupOver] { showSetupOver(&window_); });
    // The high-score table is still open when its Online Options button asks.
    QObject::connect(&highScoreKeeper_, &HighScoreKeeper::OnlineOptionsRequested, [this, showSetupOver] {
        QWidget* table = QApplication::activeModalWidget();
        showSetupOver(table ? table : &window_);
    });
    // The server's name is looked up while the program starts, long before
    // the first game can end, but once the event loop runs: the lookup's
    // thread and name service are no reason to keep the window waiting.
    QTimer::singleShot(0, &window_, [this] { online_.ResolveServerAhead(); });
}

void Program::LoadChosenPlimSet(const QString& setName) {
    options_.PlimSetName = setName.toStdString();
    LoadPlimSet();
    const QSize board = window_.Board().OuterSize();
    surfaces_.ScaleBackground(board.width(), board.height());
    view_.DrawBoard();
}

int Program::Main() {
    // AppPath is fixed first of all, as the program is put together (appPath_).
    random_ = ClockRandom();  // seeded from the time of day
    firstRun_.CheckFirstRun();
    settings_.LoadSettings(game_, window_);
    LoadPlimSet();
    game_.NewGame();  // sizes the board and stretches the set's background over it
    window_.SyncMenuMarks();
    window_.SetGroupPreviewChecked(comforts_.GroupPreview());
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
