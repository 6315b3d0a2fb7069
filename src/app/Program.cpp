// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include "display/BoardSurface.h"
#include "game/BoardCode.h"
#include "online/AboutWindow.h"
#include "online/CompeteSetupWindow.h"
#include "platform/WindowPlacement.h"
#include "records/StatisticsWindow.h"
#include "sets/PlimSetBrowser.h"

namespace quandrelo {

Program::Program(ProgramFolders folders) : appPath_(std::move(folders.appPath)), dataPath_(std::move(folders.dataPath)) {
    ConnectWindows();
}

GamePorts Program::Ports() {
    GamePorts ports;
    ports.View = &view_;
    ports.Pauses = &pacer_;
    ports.Sounds = &sounds_;
    ports.Results = &commands_;
    ports.Online = &online_;
    ports.HighScores = &highScoreKeeper_;
    ports.Settings = &startSaves_;
    ports.Messages = &messages_;
    ports.Screen = &screen_;
    ports.Launcher = &launcher_;
    ports.Random = &random_;
    return ports;
}

// One connection for each signal: those about the board go to GameCommands,
// which connects them itself.
void Program::ConnectWindows() {
    connect(&window_, &MainWindow::Activated, this, &Program::OnActivated);
    connect(&window_, &MainWindow::CloseRequested, this, &Program::OnCloseRequested);
    connect(&window_, &MainWindow::ExitRequested, this, &Program::OnExitRequested);
    connect(&window_, &MainWindow::PlimSetChosen, this, &Program::OnPlimSetChosen);
    connect(&window_, &MainWindow::PlimSetBrowserRequested, this, &Program::OnPlimSetBrowserRequested);
    connect(&window_, &MainWindow::HighScoresRequested, this, &Program::OnHighScoresRequested);
    connect(&window_, &MainWindow::StatisticsRequested, this, &Program::OnStatisticsRequested);
    connect(&window_, &MainWindow::CompetitionSetupRequested, this, &Program::OnCompetitionSetupRequested);
    connect(&window_, &MainWindow::WorldTop50Requested, this, &Program::OnWorldTop50Requested);
    connect(&window_, &MainWindow::TodaysTop50Requested, this, &Program::OnTodaysTop50Requested);
    connect(&window_, &MainWindow::HowToPlayRequested, this, &Program::OnHowToPlayRequested);
    connect(&window_, &MainWindow::AboutRequested, this, &Program::OnAboutRequested);
    connect(&window_, &MainWindow::CopyBoardCodeRequested, this, &Program::OnCopyBoardCodeRequested);

    connect(&results_, &GameOverWindow::NewGameRequested, &commands_, &GameCommands::NewGameFromDialog);
    connect(&results_, &GameOverWindow::CopyRecordRequested, this, &Program::OnCopyRecordRequested);
    connect(&results_, &GameOverWindow::WatchBestLineRequested, &commands_, &GameCommands::WatchBestLine);
    connect(&highScoreKeeper_, &HighScoreKeeper::NewGameRequested, &commands_, &GameCommands::NewGameFromDialog);
    // The table may show another size; the page is always that of the options.
    connect(&highScoreKeeper_, &HighScoreKeeper::WorldTop50Requested, this, &Program::OnWorldTop50Requested);
    connect(&highScoreKeeper_, &HighScoreKeeper::OnlineOptionsRequested, this, &Program::OnOnlineOptionsRequested);
}


void Program::Start() {
    // AppPath was fixed first of all, before the program was put together.
    random_ = ClockRandom();  // seeded from the time of day
    firstRun_.CheckFirstRun();
    settings_.LoadSettings(game_);
    LoadPlimSet();
    game_.NewGame();  // sizes the board and stretches the set's background over it
    window_.SyncMenuMarks();
    const bool preview = comforts_.GroupPreview();
    window_.SetGroupPreviewChecked(preview);
    preview_.SetWanted(preview);
    PlaceWindow();
    window_.show();
    // The start's save, and the search for the best line on the first board,
    // wait until the window has shown the board.
    QTimer::singleShot(kStartSaveDelayMs, &window_, [this] {
        startSaves_.Release();
        commands_.FollowTheBoard();
    });
    // The server's name is looked up long before the first game can end, but
    // once the event loop runs: the lookup's thread and name service are no
    // reason to keep the window waiting.
    QTimer::singleShot(0, &window_, [this] { online_.ResolveServerAhead(); });
}

// Where the window was when the program last closed, or the middle of the
// screen at the first start; on the screen either way.
void Program::PlaceWindow() {
    if (const auto place = comforts_.WindowPlace()) {
        MoveOntoScreen(window_, *place);
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        MoveOntoScreen(window_, available.center() - QPoint(window_.width() / 2, window_.height() / 2), screen);
    }
}

void Program::OnActivated() {
    // A setup asked for at the first run opens when the main window first
    // becomes active, before the board is drawn.
    if (options_.ShowSetupOnActivate) ShowCompetitionSetupOver(&window_);
    online_.ResolveServerAhead();
    view_.DrawBoard();
}

// A watch runs this in its own event loop: the watch ends first and hands its
// board over, and the save comes last, once nothing is left to change it.
void Program::OnCloseRequested() {
    // Boards being regenerated give the player's sound mode back first, so
    // that the save stores it and not the silence of the regeneration.
    typedCommands_.StopRegenerating();
    comforts_.SetWindowPlace(window_.pos());
    commands_.EndForClosing([this] {
        startSaves_.Release();
        settings_.SaveSettings();
        QCoreApplication::exit(0);
    });
}

void Program::OnExitRequested() {
    // E&xit leaves without saving, but the start's own save is not skipped.
    typedCommands_.StopRegenerating();
    comforts_.SetWindowPlace(window_.pos());
    commands_.EndForClosing([this] {
        startSaves_.Release();
        QCoreApplication::exit(0);
    });
}

// The set chosen becomes current, its background stretched over the board in
// play, and the game goes on with the new pictures.
void Program::OnPlimSetChosen(const QString& setName) {
    options_.PlimSetName = setName.toStdString();
    LoadPlimSet();
    const QSize board = window_.Board().OuterSize();
    surfaces_.ScaleBackground(board.width(), board.height());
    view_.DrawBoard();
}

void Program::OnPlimSetBrowserRequested() {
    if (!PlimSetBrowser::SetsFolderListed(dataPath_, setFiles_, messages_)) return;
    PlimSetBrowser browser(dataPath_, options_, setFiles_, messages_, &window_);
    if (!browser.Filled()) return;
    connect(&browser, &PlimSetBrowser::SetChosen, this, &Program::OnPlimSetChosen);
    connect(&browser, &PlimSetBrowser::DownloadSiteRequested, this,
            [this] { opener_.Open(QUrl(onlineAddresses_.PlimSetSite())); });
    browser.exec();
}

// Its New Game starts the next game through the commands.
void Program::OnHighScoresRequested() { highScoreKeeper_.ShowHighScoresTable(); }

void Program::OnStatisticsRequested() { ShowStatistics(counters_, state_, settings_, messages_, &window_); }

void Program::OnCompetitionSetupRequested() { ShowCompetitionSetupOver(&window_); }

void Program::OnWorldTop50Requested() { links_.OpenWorldTop50(); }

void Program::OnTodaysTop50Requested() { links_.OpenTodaysTop50(); }

// The help page is a file of the program's own: a player whose desktop has
// no program for it is told where it is, to open it some other way.
void Program::OnHowToPlayRequested() {
    if (links_.OpenHowToPlay()) return;
    const QString path = QDir::toNativeSeparators(links_.HelpPageTarget().toLocalFile());
    messages_.ShowMessage(
        tr("The help page could not be opened: the desktop has no program for it.\n\nIt is here:\n%1")
            .arg(path)
            .toStdString(),
        "", MessageButtons::Ok);
}

void Program::OnAboutRequested() {
    AboutWindow about(onlineAddresses_.HomePageAddress(), links_.DesignerMailTarget(), links_.ArtistMailTarget(),
                      &window_);
    connect(&about, &AboutWindow::DesignerMailRequested, this, [this] { links_.MailDesigner(); });
    connect(&about, &AboutWindow::ArtistMailRequested, this, [this] { links_.MailArtist(); });
    connect(&about, &AboutWindow::HomePageRequested, this, [this] { links_.OpenHomePage(); });
    about.exec();
}

void Program::OnOnlineOptionsRequested() {
    QWidget* table = QApplication::activeModalWidget();
    ShowCompetitionSetupOver(table ? table : &window_);
}

void Program::OnCopyBoardCodeRequested() {
    const QString code = QString::fromStdString(FormatBoardCode(state_.Record.Code));
    QGuiApplication::clipboard()->setText(code);
    window_.ShowConfirmation(tr("Board code copied: %1").arg(code));
}

void Program::OnCopyRecordRequested(const QString& record) { QGuiApplication::clipboard()->setText(record); }

// The set named by Options::PlimSetName becomes current: its pictures go to
// the work surfaces. The background is stretched by whoever knows the board's
// size: the start's NewGame, or a set chosen in play.
void Program::LoadPlimSet() {
    const LoadedPlimSet set = plimSets_.LoadPlimSet();
    surfaces_.UsePlimSet(set.Strip, set.Background, set.TextColor);
}

void Program::ShowCompetitionSetupOver(QWidget* owner) {
    ShowCompetitionSetup(options_, settings_, opener_, appPath_, owner);
}

}  // namespace quandrelo
