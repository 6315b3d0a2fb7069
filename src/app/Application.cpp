#include "app/Application.h"

#include <QApplication>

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
#include "platform/ProgramFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "records/FirstRun.h"
#include "records/HighScoreKeeper.h"
#include "records/SettingsPersistence.h"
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
class Program {
public:
    Program();
    // The start sequence; returns the exit code once the event loop ends.
    int Main();

private:
    GamePorts Ports();
    void LinkWindows();
    void LoadPlimSet();

    QString appPath_ = ProgramFolder();

    // Program-wide records.
    GameState state_;
    Options options_;
    LifetimeCounters counters_;
    HighScoreTable highScores_;

    // Ports over the platform.
    BlockingPacer pacer_;
    ClockRandom random_{0};
    DisplaySettingsLauncher launcher_;
    QtMessageBoxes messages_;
    QtScreenMetrics screen_;
    OfflineScoreSubmission online_;
    DiskSetFiles setFiles_;
    SdlSoundPlayer soundPlayer_;
    SettingsStore store_{SettingsStore::DefaultFilePath()};
    SettingsPersistence settings_{store_, {state_, options_, counters_, highScores_}, messages_, appPath_};
    SoundEventPlayer sounds_{appPath_, options_, setFiles_, soundPlayer_, settings_};
    HighScoreKeeper highScoreKeeper_{state_, options_, highScores_, settings_, sounds_};

    // Windows and surfaces.
    WorkSurfaces surfaces_;
    MainWindow window_{state_, options_};
    QtBoardView view_{state_, surfaces_, window_.Board(),
                      BoardViewHooks{[this](int16_t size) { window_.ShowSizeChecked(size); },
                                     [this] { window_.FitToBoard(); }}};
    PlimSetLoader plimSets_{appPath_, options_, window_, setFiles_};
    GameOverWindow results_{sounds_, [this] { game_.NewGame(); }};

    Game game_{state_, options_, counters_, highScores_, Ports()};
};

Program::Program() { LinkWindows(); }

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

void Program::LinkWindows() {
    messages_.SetParent(&window_);
    results_.SetOwner(&window_);
    highScoreKeeper_.SetParentWindow(&window_);
    highScoreKeeper_.SetActions({[this] { game_.NewGame(); }, {}, {}});
    window_.Link({&game_, &view_, &settings_, [this] { LoadPlimSet(); }});
    window_.showHighScores = [this] { highScoreKeeper_.ShowHighScoresTable(); };
    window_.showStatistics = [this] { ShowStatistics(counters_, state_, settings_, messages_, &window_); };
    // The download site's address comes with the program's web links.
    window_.showPlimSetBrowser = [this] {
        PlimSetBrowser::Open(appPath_, options_, setFiles_, messages_,
                             {[this] { LoadPlimSet(); }, [this] { view_.DrawBoard(); }, {}}, &window_);
    };
}

void Program::LoadPlimSet() {
    const LoadedPlimSet set = plimSets_.LoadPlimSet();
    surfaces_.UsePlimSet(set.Strip, set.Background, set.TextColor);
    const QSize board = window_.Board().OuterSize();
    surfaces_.ScaleBackground(board.width(), board.height());
}

int Program::Main() {
    // AppPath is fixed first of all, as the program is put together (appPath_).
    random_ = ClockRandom();  // seeded from the time of day
    CheckFirstRun(store_);
    settings_.LoadSettings(game_, window_);
    LoadPlimSet();
    game_.NewGame();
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
