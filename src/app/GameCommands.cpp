// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameCommands.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <utility>

#include "app/GroupPreviewer.h"
#include "app/RefusalWording.h"
#include "display/CodeEntryWindow.h"
#include "display/MainWindow.h"
#include "game/BoardCode.h"
#include "game/Game.h"
#include "game/Hint.h"
#include "game/TypedCommands.h"
#include "records/ComfortSettings.h"

namespace quandrelo {

namespace {

// How often Watch Best Line looks whether the game's end still has a window open.
constexpr int kWatchRetryMs = 50;

// Days since 1970-01-01 in UTC: everyone's today's board is the same that day.
int32_t TodayInUtc() {
    using namespace std::chrono;
    return static_cast<int32_t>(floor<days>(system_clock::now()).time_since_epoch().count());
}

QString BoardCodeRefusal(const QString& text) {
    const BoardCodeReading reading = ParseBoardCode(text.toStdString());
    return RefusalWording(reading.Error);
}

// A record is taken when it can be read and every turn of it is legal.
QString GameRecordRefusal(const QString& text) {
    const GameRecordReading reading = ParseGameRecord(text.toStdString());
    if (!reading.Record) return RefusalWording(reading.Error);
    return RefusalWording(ReplayGameRecord(*reading.Record).Error);
}

// Play Board takes a whole game record too, as players paste what Copy Game
// Record gave them; any other text is refused as a board code.
QString BoardCodeOrRecordRefusal(const QString& text) {
    const QString refusal = BoardCodeRefusal(text);
    if (refusal.isEmpty() || GameRecordRefusal(text).isEmpty()) return {};
    return refusal;
}

enum class RecordUse { PlayBoard, Watch, Neither };

// Asked when a game record comes where a board code was expected, in a box
// like the program's other messages.
RecordUse AskWhatToDoWithARecord(QWidget* owner) {
    QMessageBox box(owner);
    box.setObjectName(QStringLiteral("msgGameRecordPasted"));
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QStringLiteral("Quandrelo"));
    box.setText(QCoreApplication::translate("quandrelo::GameCommands",
                                            "That is a game record. Do you want to play its board yourself, "
                                            "or watch the game it records?"));
    QPushButton* play = box.addButton(QCoreApplication::translate("quandrelo::GameCommands", "&Play the Board"),
                                      QMessageBox::AcceptRole);
    play->setObjectName(QStringLiteral("cmdPlayRecordBoard"));
    QPushButton* watch = box.addButton(QCoreApplication::translate("quandrelo::GameCommands", "&Watch the Game"),
                                       QMessageBox::AcceptRole);
    watch->setObjectName(QStringLiteral("cmdWatchRecord"));
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(play);
    box.exec();
    if (box.clickedButton() == play) return RecordUse::PlayBoard;
    if (box.clickedButton() == watch) return RecordUse::Watch;
    return RecordUse::Neither;
}

}  // namespace

GameCommands::GameCommands(Parts parts)
    : window_(parts.Window),
      game_(parts.Rules),
      typed_(parts.Typed),
      preview_(parts.Preview),
      comforts_(parts.Comforts),
      results_(parts.Results),
      clock_(parts.Time),
      messages_(parts.Messages),
      watcher_(parts.Rules, parts.Waiter),
      bestLine_(parts.Time, std::move(parts.OnSearchThreadStart)) {
    using enum DuringAWatch;
    ConnectBoardCommand(&MainWindow::CellReleased, OnlyStop, &GameCommands::PlayCell);
    ConnectBoardCommand(&MainWindow::CharacterTyped, OnlyStop, &GameCommands::TypeCharacter);
    ConnectBoardCommand(&MainWindow::UndoRequested, OnlyStop, &GameCommands::Undo);
    ConnectBoardCommand(&MainWindow::RedoRequested, OnlyStop, &GameCommands::Redo);
    ConnectBoardCommand(&MainWindow::HintRequested, OnlyStop, &GameCommands::Hint);
    ConnectBoardCommand(&MainWindow::NewGameRequested, StopAndGoOn, &GameCommands::NewGame);
    ConnectBoardCommand(&MainWindow::SizeChosen, StopAndGoOn, &GameCommands::ChooseSize);
    ConnectBoardCommand(&MainWindow::BlockTypesChosen, StopAndGoOn, &GameCommands::ChooseBlockTypes);
    ConnectBoardCommand(&MainWindow::PlayBoardRequested, StopAndGoOn, &GameCommands::PlayBoardFromCode);
    ConnectBoardCommand(&MainWindow::ReplayBoardRequested, StopAndGoOn, &GameCommands::ReplayBoard);
    ConnectBoardCommand(&MainWindow::TodaysBoardRequested, StopAndGoOn, &GameCommands::PlayTodaysBoard);
    ConnectBoardCommand(&MainWindow::WatchGameRequested, StopAndGoOn, &GameCommands::WatchGameFromRecord);

    // The options and the pointer leave the board as it is.
    connect(&window_, &MainWindow::SoundModeChosen, this, [this](int mode) { game_.ChooseSoundMode(mode); });
    connect(&window_, &MainWindow::AnimateToggled, this, [this](bool on) { game_.SetAnimate(on); });
    connect(&window_, &MainWindow::CompeteToggled, this, [this](bool on) { game_.SetCompeteOnline(on); });
    connect(&window_, &MainWindow::PointerOverCell, this,
            [this](int column, int row) { preview_.RestOn(column, row); });
    connect(&window_, &MainWindow::PointerLeftBoard, this, [this] { preview_.LeaveBoard(); });
    // No one is looking at a board that is not on the screen: its search waits.
    connect(&window_, &MainWindow::OnScreenChanged, this, [this](bool onScreen) { bestLine_.SetPaused(!onScreen); });
    connect(&window_, &MainWindow::GroupPreviewToggled, this, [this](bool on) {
        comforts_.SetGroupPreview(on);
        preview_.SetWanted(on);
    });
}

template <typename Signal, typename... Args>
void GameCommands::ConnectBoardCommand(Signal signal, DuringAWatch rule, void (GameCommands::*command)(Args...)) {
    connect(&window_, signal, this,
            [this, rule, command](Args... args) { OnTheBoard(rule, [&] { (this->*command)(args...); }); });
}

void GameCommands::OnTheBoard(DuringAWatch rule, const std::function<void()>& command) {
    if (closing_) return;
    // A click or a key on a game being watched takes the board over: the
    // watch's end follows the board.
    if (watcher_.Stop() && rule == DuringAWatch::OnlyStop) return;
    command();
    FollowTheBoard();
}

void GameCommands::FollowTheBoard() {
    if (closing_) return;
    preview_.ShowAgain();
    bestLine_.Follow(game_.State());
    window_.SyncMenuMarks();
}

void GameCommands::NewGameFromDialog() {
    OnTheBoard(DuringAWatch::StopAndGoOn, [this] { NewGame(); });
}

void GameCommands::WatchBestLine() {
    if (const auto line = bestLine_.LastLine()) WatchOnceNoWindowIsOpen(*line);
}

void GameCommands::NewGame() { game_.NewGame(); }

void GameCommands::PlayCell(int column, int row) {
    // The outline must not stand over a board the turn is changing.
    preview_.Hide();
    // The turn runs to its end: at the game's end that includes the results,
    // the high-score windows and the save.
    game_.ClickCell(column, row);
}

void GameCommands::ChooseSize(int sizeOption) { game_.ChooseSize(static_cast<int16_t>(sizeOption)); }

void GameCommands::ChooseBlockTypes(int types) { game_.ChooseBlockTypes(types); }

void GameCommands::TypeCharacter(QChar character) { typed_.HandleTypedKey(character.unicode()); }

void GameCommands::PlayBoardFromCode() {
    CodeEntryWindow entry(QStringLiteral("frmPlayBoard"), tr("Play Board"), tr("Type or paste a board code:"),
                          CodeEntryWindow::Box::OneLine, BoardCodeOrRecordRefusal, &window_, kLongestGameRecordText);
    if (entry.exec() != QDialog::Accepted) return;
    const std::string text = entry.Text().toStdString();
    if (const auto code = ParseBoardCode(text).Code) {
        game_.NewGame(GameStart{*code});
        return;
    }
    const auto record = ParseGameRecord(text).Record;
    if (!record) return;
    switch (AskWhatToDoWithARecord(&window_)) {
        case RecordUse::PlayBoard: game_.NewGame(GameStart{record->Code}); break;
        case RecordUse::Watch: Watch(*record); break;
        case RecordUse::Neither: break;
    }
}

void GameCommands::ReplayBoard() { game_.NewGame(GameStart{game_.State().Record.Code}); }

void GameCommands::PlayTodaysBoard() {
    const GameState& state = game_.State();
    game_.NewGame(GameStart{DailyBoardCode(state.SizeOption, state.BlockTypes, TodayInUtc())});
}

void GameCommands::Undo() { game_.Undo(); }

void GameCommands::Redo() {
    preview_.Hide();
    game_.Redo();  // a turn: it may end the game
}

void GameCommands::Hint() {
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto move = SuggestMove(game_.State(), clock_);
    QApplication::restoreOverrideCursor();
    if (!move) {
        messages_.ShowMessage(tr("No move is left: the game is over.").toStdString(), "", MessageButtons::Ok);
        return;
    }
    game_.HintGiven();
    preview_.ShowHint(move->Column, move->Row);
}

void GameCommands::WatchGameFromRecord() {
    CodeEntryWindow entry(QStringLiteral("frmWatchGame"), tr("Watch a Game"), tr("Paste a game record:"),
                          CodeEntryWindow::Box::Several, GameRecordRefusal, &window_, kLongestGameRecordText);
    if (entry.exec() != QDialog::Accepted) return;
    if (const auto record = ParseGameRecord(entry.Text().toStdString()).Record) Watch(*record);
}

void GameCommands::WatchOnceNoWindowIsOpen(const GameRecord& record) {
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
            OnTheBoard(DuringAWatch::StopAndGoOn, [&] { Watch(record); });
    });
}

void GameCommands::Watch(const GameRecord& record) {
    // A watch asked for during another has stopped that one, which still has
    // to hand its board over: this one starts after.
    if (watcher_.Watching()) {
        afterTheWatch_ = [this, record] { Watch(record); };
        return;
    }
    preview_.Hide();
    const GameWatcher::Outcome outcome = watcher_.Watch(record);
    if (auto next = std::exchange(afterTheWatch_, nullptr)) {
        next();
        return;
    }
    if (outcome.Why.Refused())
        messages_.ShowMessage(RefusalWording(outcome.Why).toStdString(), "", MessageButtons::Ok);
}

void GameCommands::ShowResults(const GameResult& result) {
    // The game is over: the search on its board stops here, its thread
    // joined, and the results report the best line it found.
    finishedBest_ = bestLine_.StopAndTakeBestLine(game_.State());
    results_.ShowResults(result);
}

ResultsNotes GameCommands::NotesForResults() {
    ResultsNotes notes;
    notes.Record = QString::fromStdString(FormatGameRecord(game_.State().Record));
    if (finishedBest_) notes.BestTotal = finishedBest_->Total;
    return notes;
}

void GameCommands::EndForClosing(std::function<void()> finishClosing) {
    closing_ = true;
    bestLine_.Stop();
    if (watcher_.Stop())
        afterTheWatch_ = std::move(finishClosing);
    else
        finishClosing();
}

}  // namespace quandrelo
