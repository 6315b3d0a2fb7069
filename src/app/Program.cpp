#include "app/Program.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QUrl>

#include <chrono>

#include "display/BoardSurface.h"
#include "display/CodeEntryWindow.h"
#include "game/BoardCode.h"
#include "game/Hint.h"
#include "online/AboutWindow.h"
#include "online/CompeteSetupWindow.h"
#include "records/StatisticsWindow.h"
#include "sets/PlimSetBrowser.h"

namespace quandrelo {

namespace {

// Days since 1970-01-01 in UTC: everyone's today's board is the same that day.
int32_t TodayInUtc() {
    using namespace std::chrono;
    return static_cast<int32_t>(floor<days>(system_clock::now()).time_since_epoch().count());
}

QString BoardCodeRefusal(const QString& text) {
    const BoardCodeReading reading = ParseBoardCode(text.toStdString());
    return reading.Code ? QString() : QString::fromStdString(reading.Error);
}

// A record is taken when it can be read and every turn of it is legal.
QString GameRecordRefusal(const QString& text) {
    const GameRecordReading reading = ParseGameRecord(text.toStdString());
    if (!reading.Record) return QString::fromStdString(reading.Error);
    return QString::fromStdString(ReplayGameRecord(*reading.Record).Error);
}

}  // namespace

Program::Program(ProgramFolders folders) : appPath_(std::move(folders.appPath)), dataPath_(std::move(folders.dataPath)) {
    ConnectWindows();
}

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

// One connection for each signal: the game's own go to GameCommands, which
// connects them itself.
void Program::ConnectWindows() {
    connect(&window_, &MainWindow::CharacterTyped, this, &Program::OnCharacterTyped);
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
    connect(&window_, &MainWindow::PlayBoardRequested, this, &Program::OnPlayBoardRequested);
    connect(&window_, &MainWindow::ReplayBoardRequested, this, &Program::OnReplayBoardRequested);
    connect(&window_, &MainWindow::TodaysBoardRequested, this, &Program::OnTodaysBoardRequested);
    connect(&window_, &MainWindow::UndoRequested, this, &Program::OnUndoRequested);
    connect(&window_, &MainWindow::RedoRequested, this, &Program::OnRedoRequested);
    connect(&window_, &MainWindow::HintRequested, this, &Program::OnHintRequested);
    connect(&window_, &MainWindow::WatchGameRequested, this, &Program::OnWatchGameRequested);

    connect(&results_, &GameOverWindow::NewGameRequested, this, &Program::OnNewGameFromDialog);
    connect(&results_, &GameOverWindow::CopyRecordRequested, this, &Program::OnCopyRecordRequested);
    connect(&results_, &GameOverWindow::WatchBestLineRequested, this, &Program::OnWatchBestLineRequested);
    connect(&highScoreKeeper_, &HighScoreKeeper::NewGameRequested, this, &Program::OnNewGameFromDialog);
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
    window_.show();
    // The start's save, and the search for the best line on the first board,
    // wait until the window has shown the board.
    QTimer::singleShot(kStartSaveDelayMs, &window_, [this] {
        startSaves_.Release();
        bestLine_.Follow(state_);
    });
    // The server's name is looked up long before the first game can end, but
    // once the event loop runs: the lookup's thread and name service are no
    // reason to keep the window waiting.
    QTimer::singleShot(0, &window_, [this] { online_.ResolveServerAhead(); });
}

void Program::OnCharacterTyped(QChar character) {
    // A key on a game being watched takes the board over, and is no command.
    if (watcher_.Stop()) return;
    typedCommands_.HandleTypedKey(character.unicode());
    commands_.FollowTheBoard();
}

void Program::OnActivated() {
    // A setup asked for at the first run opens when the main window first
    // becomes active, before the board is drawn.
    if (options_.ShowSetupOnActivate) ShowCompetitionSetupOver(&window_);
    online_.ResolveServerAhead();
    view_.DrawBoard();
}

void Program::OnCloseRequested() {
    // Boards being regenerated give the player's sound mode back first, so
    // that the save stores it and not the silence of the regeneration.
    typedCommands_.StopRegenerating();
    watcher_.Stop();
    startSaves_.Release();
    settings_.SaveSettings();
    QCoreApplication::exit(0);
}

void Program::OnExitRequested() {
    // E&xit leaves without saving, but the start's own save is not skipped.
    typedCommands_.StopRegenerating();
    watcher_.Stop();
    startSaves_.Release();
    QCoreApplication::exit(0);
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

void Program::OnHighScoresRequested() {
    highScoreKeeper_.ShowHighScoresTable();  // its New Game starts the next game
    commands_.FollowTheBoard();
}

void Program::OnStatisticsRequested() { ShowStatistics(counters_, state_, settings_, messages_, &window_); }

void Program::OnCompetitionSetupRequested() { ShowCompetitionSetupOver(&window_); }

void Program::OnWorldTop50Requested() { links_.OpenWorldTop50(); }

void Program::OnTodaysTop50Requested() { links_.OpenTodaysTop50(); }

void Program::OnHowToPlayRequested() { links_.OpenHowToPlay(); }

void Program::OnAboutRequested() {
    AboutWindow about(onlineAddresses_.HomePageAddress(), links_.DesignerMailTarget(), links_.ArtistMailTarget(),
                      &window_);
    connect(&about, &AboutWindow::DesignerMailRequested, this, [this] { links_.MailDesigner(); });
    connect(&about, &AboutWindow::ArtistMailRequested, this, [this] { links_.MailArtist(); });
    connect(&about, &AboutWindow::HomePageRequested, this, [this] { links_.OpenHomePage(); });
    about.exec();
}

void Program::OnNewGameFromDialog() { game_.NewGame(); }

void Program::OnOnlineOptionsRequested() {
    QWidget* table = QApplication::activeModalWidget();
    ShowCompetitionSetupOver(table ? table : &window_);
}

void Program::OnCopyBoardCodeRequested() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatBoardCode(state_.Record.Code)));
}

void Program::OnPlayBoardRequested() {
    CodeEntryWindow entry(QStringLiteral("frmPlayBoard"), QStringLiteral("Play Board"),
                          QStringLiteral("Type or paste a board code:"), CodeEntryWindow::Box::OneLine,
                          BoardCodeRefusal, &window_);
    if (entry.exec() != QDialog::Accepted) return;
    if (const auto code = ParseBoardCode(entry.Text().toStdString()).Code) game_.PlayBoard(*code);
    commands_.FollowTheBoard();
}

void Program::OnReplayBoardRequested() {
    game_.PlayBoard(state_.Record.Code);
    commands_.FollowTheBoard();
}

void Program::OnTodaysBoardRequested() {
    game_.PlayBoard(DailyBoardCode(state_.SizeOption, state_.BlockTypes, TodayInUtc()));
    commands_.FollowTheBoard();
}

void Program::OnUndoRequested() {
    if (watcher_.Stop()) return;
    game_.Undo();
    preview_.ShowAgain();
}

void Program::OnRedoRequested() {
    if (watcher_.Stop()) return;
    preview_.Hide();
    game_.Redo();  // a turn: it may end the game
    commands_.FollowTheBoard();
}

void Program::OnHintRequested() {
    if (watcher_.Stop()) return;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto move = SuggestMove(state_, clock_);
    QApplication::restoreOverrideCursor();
    if (!move) {
        messages_.ShowMessage("No move is left: the game is over.", "", MessageButtons::Ok);
        return;
    }
    game_.HintGiven();
    preview_.ShowHint(move->Column, move->Row);
}

void Program::OnWatchGameRequested() {
    CodeEntryWindow entry(QStringLiteral("frmWatchGame"), QStringLiteral("Watch a Game"),
                          QStringLiteral("Paste a game record:"), CodeEntryWindow::Box::Several, GameRecordRefusal,
                          &window_);
    if (entry.exec() != QDialog::Accepted) return;
    if (const auto record = ParseGameRecord(entry.Text().toStdString()).Record) Watch(*record);
}

void Program::OnCopyRecordRequested(const QString& record) { QGuiApplication::clipboard()->setText(record); }

void Program::OnWatchBestLineRequested() {
    if (const auto line = bestLine_.LastLine()) WatchOnceNoWindowIsOpen(*line);
}

void Program::WatchOnceNoWindowIsOpen(const GameRecord& record) {
    // The results window closes first, and the game's end goes on: the
    // high-score entry and table may follow, each running an event loop of
    // its own. A watch started inside one would keep it from returning until
    // the whole line had played, so it waits until the turn that ended the
    // game is over: a window that has just closed may still be running its
    // loop, and between two of them none is open.
    QTimer::singleShot(kWatchRetryMs, this, [this, record] {
        if (game_.TurnInProgress() || QApplication::activeModalWidget())
            WatchOnceNoWindowIsOpen(record);
        else
            Watch(record);
    });
}

void Program::Watch(const GameRecord& record) {
    preview_.Hide();
    const GameWatcher::Outcome outcome = watcher_.Watch(record);
    if (!outcome.Refusal.empty()) messages_.ShowMessage(outcome.Refusal, "", MessageButtons::Ok);
    window_.SyncMenuMarks();
    commands_.FollowTheBoard();
}

ResultsNotes Program::NotesForResults() {
    ResultsNotes notes;
    notes.Record = QString::fromStdString(FormatGameRecord(state_.Record));
    if (const auto best = bestLine_.Finish(state_)) notes.BestTotal = best->Total;
    return notes;
}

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
