// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QObject>
#include <QString>

#include "app/GameCommands.h"
#include "app/GroupPreviewer.h"
#include "app/StartupSaves.h"
#include "display/GameOverWindow.h"
#include "display/MainWindow.h"
#include "display/QtBoardView.h"
#include "display/QtCommandWindows.h"
#include "display/WorkSurfaces.h"
#include "game/Game.h"
#include "game/TypedCommands.h"
#include "online/OnlineScoreSubmission.h"
#include "online/UdpDatagramSender.h"
#include "online/WebLinks.h"
#include "platform/BlockingPacer.h"
#include "platform/ClockRandom.h"
#include "platform/DesktopOpener.h"
#include "platform/DisplaySettingsLauncher.h"
#include "platform/EventLoopWaiter.h"
#include "platform/PlayerDataFolder.h"
#include "platform/QtMessageBoxes.h"
#include "platform/QtScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "platform/SteadyClock.h"
#include "platform/ThreadPriority.h"
#include "records/ComfortSettings.h"
#include "records/FirstRun.h"
#include "records/HighScoreKeeper.h"
#include "records/OnlineSettings.h"
#include "records/SettingsPersistence.h"
#include "sets/DiskSetFiles.h"
#include "sets/PlimSetLoader.h"
#include "sets/SdlSoundPlayer.h"
#include "sets/SoundEventPlayer.h"

namespace quandrelo {

// The whole program: the program-wide records, the real ports and the windows,
// declared in the order they depend on each other and torn down in reverse.
// Everything is handed what it needs as it is built.
//
// Each signal of the main window has one handler, which runs the steps of its
// event in order: the commands on the board in GameCommands, the rest here
// (On...).
class Program final : public QObject {
    Q_OBJECT
public:
    static constexpr int kStartSaveDelayMs = 150;

    // `folders`: AppPath and the folder of plimsets/ and ttemp/.
    explicit Program(ProgramFolders folders);

    // The start sequence, up to the shown main window; the caller runs the
    // event loop.
    void Start();

    // For tests that play the program as a player would.
    MainWindow& Window() { return window_; }
    GameState& State() { return state_; }
    const LifetimeCounters& Counters() const { return counters_; }
    const BestLineSearch& BestLine() const { return commands_.BestLine(); }
    EventLoopWaiter& TurnWaits() { return turnWaiter_; }

    void OnActivated();
    void OnCloseRequested();
    void OnExitRequested();
    void OnPlimSetChosen(const QString& setName);
    void OnPlimSetBrowserRequested();
    void OnHighScoresRequested();
    void OnStatisticsRequested();
    void OnCompetitionSetupRequested();
    void OnWorldTop50Requested();
    void OnTodaysTop50Requested();
    void OnHowToPlayRequested();
    void OnAboutRequested();
    // Online Options on the high-score table, which is still open.
    void OnOnlineOptionsRequested();
    void OnCopyBoardCodeRequested();
    // Copy Game Record on the results window.
    void OnCopyRecordRequested(const QString& record);

private:
    GamePorts Ports();
    void ConnectWindows();
    void LoadPlimSet();
    void ShowCompetitionSetupOver(QWidget* owner);
    void PlaceWindow();

    // AppPath, and the folder of plimsets/ and ttemp/: the same folder unless
    // the program is installed where its player cannot write.
    QString appPath_;
    QString dataPath_;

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
    SteadyClock clock_;
    EventLoopWaiter turnWaiter_;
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
    OnlineScoreSubmission online_{state_, options_, onlineAddresses_, datagrams_, messages_};
    HighScoreKeeper highScoreKeeper_{state_, options_, highScores_, settings_, sounds_, &window_};
    PlimSetLoader plimSets_{dataPath_, options_, window_, setFiles_};
    // Its notes come from the commands, which show it at the game's end.
    GameOverWindow results_{sounds_, commands_, &window_};
    ComfortSettings comforts_{store_, settings_};
    FirstRun firstRun_{store_, appPath_, dataPath_, options_, messages_, opener_};

    Game game_{state_, options_, counters_, highScores_, Ports()};

    // The typed commands, the group preview, and every command on the board
    // with them: the watches and the best line searched while the player plays.
    QtCommandWindows commandWindows_{view_, window_.Board(), surfaces_, &window_};
    TypedCommands typedCommands_{game_, options_, counters_, {&view_, &commandWindows_, &commandWindows_, &commandWindows_}};
    GroupPreviewer preview_{game_, view_, false};
    GameCommands commands_{{window_, game_, typedCommands_, preview_, comforts_, results_, turnWaiter_, clock_, messages_,
                            LowerThisThreadsPriority}};

    // The links to pages, mail and help.
    WebLinks links_{state_, onlineAddresses_, opener_, appPath_};
};

}  // namespace quandrelo
