// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "game/GameRecord.h"
#include "game/SizeTable.h"

namespace quandrelo {

namespace {

constexpr int kBlockClearPauseMs = 25;
constexpr int kOneBombPauseMs = 40;
constexpr int kSkullPauseMs = 50;
constexpr int kSettlePauseMs = 200;
// A click whose streak reaches this many blocks plays "streak" instead of "clear".
constexpr int kStreakSoundFrom = 20;

// Neighbours in the order the clear visits them: left, right, up, down. The
// order decides which block of a group scores which number of points.
constexpr int kNeighbourColumn[4] = {-1, 1, 0, 0};
constexpr int kNeighbourRow[4] = {0, 0, -1, 1};

}  // namespace

Game::Game(GameState& state, Options& options, LifetimeCounters& counters, HighScoreTable& highScores, GamePorts ports)
    : state_(state), options_(options), lifetime_(counters), highScores_(highScores), ports_(ports) {}

// With a code, an unplayable code or a size the screen cannot show returns false before any state
// changes. Without a code, the current size and block types are used.
bool Game::NewGame(const GameStart& start) {
    if (start.Code) {
        const BoardCode& code = *start.Code;
        if (!IsPlayable(code) || !CheckResolution(code.SizeOption)) return false;
        state_.SizeOption = code.SizeOption;
        ApplySizeOption();
        state_.BlockTypes = code.BlockTypes;
    }
    // A watched game plays on counters nobody keeps.
    state_.Watching = start.Watched;
    counters_ = state_.Watching ? &unkept_ : &lifetime_;
    state_.GameInProgress = true;
    // While regenerating, the start is not counted, and FillBoard does not draw.
    if (!state_.Regenerating) counters_->GamesStarted = SaturatingAdd(counters_->GamesStarted, 1);
    ports_.Settings->SaveSettings();
    state_.LastHighRank = 0;
    state_.LastHighSize = 0;
    state_.Score = 0;
    state_.Click.Streak = 0;
    // A game starts with one one-bomb per block type, so 5 types give 5 one-bombs.
    state_.OneBombs = state_.BlockTypes;
    // Without a code, the stored size is checked here. On failure the player sees the message, and
    // size 2 is used without a second check.
    if (!CheckResolution(state_.SizeOption)) {
        state_.SizeOption = 2;
        ApplySizeOption();
    }
    ports_.View->SizeBoardWindow();
    ports_.View->ScaleBackground();
    FillBoard(start.Code);
    ports_.Sounds->PlaySoundEvent("newgame");
    return true;
}

void Game::FillBoard(const std::optional<BoardCode>& code) {
    // A code is dealt only when both its size and its types match the state; otherwise a random
    // code for the current options is used.
    const bool fits = code && code->SizeOption == state_.SizeOption && code->BlockTypes == state_.BlockTypes;
    const BoardCode dealt = fits ? *code : RandomBoardCode(state_.SizeOption, state_.BlockTypes, *ports_.Random);
    state_.Board = MakeBoard(dealt);
    // The record starts with the dealt code and no turns. PlayTurn and Charge append to it, and
    // Undo removes from it.
    state_.Record = GameRecord{dealt, {}};
    state_.Assisted = false;
    state_.History.Clear();
    if (!state_.Regenerating) ports_.View->DrawBoard();
}

void Game::ApplySizeOption() {
    // An unknown size leaves the width and height as they were.
    if (const auto size = LookUpSize(state_.SizeOption)) {
        state_.BoardWidth = size->Width;
        state_.BoardHeight = size->Height;
    }
}

bool Game::CheckResolution(int16_t size) {
    const auto entry = LookUpSize(size);
    // A MinScreenWidth of 0 means no minimum; otherwise the screen must be strictly wider. An
    // unknown size always fails.
    const bool wideEnough =
        entry && (entry->MinScreenWidth == 0 || ports_.Screen->ScreenWidthPixels() > entry->MinScreenWidth);
    if (wideEnough) return true;

    // Yes opens the display settings, but the answer is false whatever is chosen.
    const MessageAnswer answer =
        ports_.Messages->ShowRulesMessage({RulesMessage::Kind::ResolutionTooLow}, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Yes) ports_.Launcher->OpenDisplaySettings();
    return false;
}

bool Game::ChooseSize(int16_t sizeOption) {
    if (!CheckResolution(sizeOption)) return false;
    state_.SizeOption = sizeOption;
    ApplySizeOption();
    NewGame();
    return true;
}

void Game::ChooseBlockTypes(int types) {
    // A count outside 3..7 is ignored and starts no game.
    if (types < 3 || types > 7) return;
    state_.BlockTypes = static_cast<uint8_t>(types);
    NewGame();
}

void Game::ChooseSoundMode(int mode) {
    if (mode < 1 || mode > 3) return;
    options_.SoundMode = static_cast<uint8_t>(mode);
    ports_.Settings->SaveSettings();
}

void Game::SetAnimate(bool on) {
    options_.Animate = on;
    ports_.Settings->SaveSettings();
}

void Game::SetCompeteOnline(bool on) {
    options_.CompeteOnline = on;
    ports_.Settings->SaveSettings();
}

std::optional<GroupPreview> Game::PreviewGroup(int column, int row) const {
    // There is no preview while no game runs or while a turn is being played.
    if (!state_.GameInProgress || turnInProgress_) return std::nullopt;
    return FindGroup(state_.Board, column, row);
}

void Game::ClickCell(int column, int row) { PlayTurn(column, row, false); }

void Game::PlayTurn(int column, int row, bool replayed) {
    if (!state_.GameInProgress || turnInProgress_) return;
    // A click off the board or on an empty cell does nothing and counts for nothing.
    if (!state_.Board.Contains(column, row) || state_.Board.At(column, row) == 0) return;

    turnInProgress_ = true;
    // The guard resets turnInProgress_ on every exit, including an exception thrown by a port, so
    // later clicks are not refused for good.
    struct EndOfTurn {
        bool& flag;
        ~EndOfTurn() { flag = false; }
    } endOfTurn{turnInProgress_};

    // This snapshot of the board, streak, one-bombs and longest streak before the click is exactly
    // what Undo restores.
    TakenTurn taken{column, row, state_.Board, state_.Click.Streak, state_.OneBombs, counters_->LongestStreak};
    const int32_t scoreBefore = state_.Score;
    const int32_t clearedBefore = counters_->BlocksCleared;

    // The streak counts the blocks of this click from zero. FirstBlockOfClick makes ClearFrom test
    // isolation only for the clicked block.
    state_.Click.Streak = 0;
    state_.Click.FirstBlockOfClick = true;
    state_.Click.ClickSoundPending = true;
    ClearFrom(static_cast<uint8_t>(column), static_cast<uint8_t>(row));
    // Every click that reaches the clear is counted, skulls included, and Undo subtracts one.
    counters_->ClearTimes = SaturatingAdd(counters_->ClearTimes, 1);
    // A skull changes nothing: it is no turn to record or take back.
    if (state_.Board != taken.BoardBefore) {
        taken.Points = state_.Score - scoreBefore;
        taken.BlocksCleared = counters_->BlocksCleared - clearedBefore;
        // The record index lets Undo erase this exact entry even after Charge entries have been
        // appended behind it.
        taken.RecordIndex = state_.Record.Turns.size();
        state_.Record.Turns.push_back(RecordedTurn::Click(column, row));
        if (replayed)
            state_.History.Replayed(std::move(taken));
        else
            state_.History.Played(std::move(taken));
    }
    // The bomb and skull paths clear ClickSoundPending, so only a group clear plays "clear" or
    // "streak".
    if (state_.Click.ClickSoundPending) ports_.Sounds->PlaySoundEvent(state_.Click.Streak >= kStreakSoundFrom ? "streak" : "clear");
    ports_.Pauses->Pause(kSettlePauseMs);
    // Blocks drop before columns shift, because ShiftColumns judges a column empty by its bottom
    // cell, which holds only once the column has fallen.
    DropBlocks();
    ShiftColumns();
    ports_.View->DrawBoard();
    CheckGameEnd();
}

void Game::TakeOver() {
    if (!state_.Watching || !state_.GameInProgress) return;
    // Only a watched game that is still running can be taken over. From here the lifetime counters
    // count it as started, and Assisted keeps it out of the tables.
    state_.Watching = false;
    counters_ = &lifetime_;
    counters_->GamesStarted = SaturatingAdd(counters_->GamesStarted, 1);
    state_.Assisted = true;
    // The watched turns raised only the unkept counters: taking one back now
    // would lower the player's.
    state_.History.Clear();
}

bool Game::Undo() {
    if (turnInProgress_ || !CanUndo(state_)) return false;
    TakenTurn turn = state_.History.TakeBack();
    state_.Board = std::move(turn.BoardBefore);
    // Only the turn's own points come off, so a Charge made after the turn stays deducted.
    state_.Score = SaturatingAdd(state_.Score, -static_cast<int64_t>(turn.Points));
    state_.Click.Streak = turn.StreakBefore;
    state_.OneBombs = turn.OneBombsBefore;
    counters_->ClearTimes = SaturatingAdd(counters_->ClearTimes, -1);
    counters_->BlocksCleared = SaturatingAdd(counters_->BlocksCleared, -static_cast<int64_t>(turn.BlocksCleared));
    counters_->LongestStreak = turn.LongestStreakBefore;
    auto& turns = state_.Record.Turns;
    // The bound check skips erasing when the record no longer holds that index.
    if (turn.RecordIndex < turns.size()) turns.erase(turns.begin() + static_cast<std::ptrdiff_t>(turn.RecordIndex));
    // Any undo marks the game assisted, so it enters no table and is not sent.
    state_.Assisted = true;
    ports_.View->DrawBoard();
    return true;
}

bool Game::Redo() {
    if (turnInProgress_ || !CanRedo(state_)) return false;
    const auto [column, row] = state_.History.NextRedo();
    // PlayTurn with replayed set hands the turn to History.Replayed instead of Played.
    PlayTurn(column, row, true);
    return true;
}


void Game::HintGiven() {
    if (state_.GameInProgress) state_.Assisted = true;
}

void Game::Charge(RecordedTurn::Kind command) {
    // The charge is subtracted without saturation. It is recorded only while a game runs.
    const int32_t charge = command == RecordedTurn::Kind::RegenerationCharge ? kRegenerationCharge : kCountingCharge;
    state_.Score -= charge;
    if (state_.GameInProgress) state_.Record.Turns.push_back(RecordedTurn::Charge(command));
}

// The caller passes a non-empty cell. Off-board neighbours read as 0, so an edge never counts as a
// match.
bool Game::IsolatedCell(int column, int row) const {
    const uint8_t type = state_.Board.At(column, row);
    for (int direction = 0; direction < 4; ++direction)
        if (state_.Board.AtOrEmpty(column + kNeighbourColumn[direction], row + kNeighbourRow[direction]) == type)
            return false;
    return true;
}

// A one-bomb empties the cell with no points and no streak. Without one, the skull leaves the
// board unchanged, so PlayTurn records nothing.
void Game::SpendOneBombOrShowSkull(int column, int row) {
    if (state_.OneBombs > 0) {
        ports_.View->DrawSpriteOnCell(Sprite::Bomb, column, row);
        ports_.Pauses->Pause(kOneBombPauseMs);
        ports_.Sounds->PlaySoundEvent("bomb");
        state_.Board.Set(column, row, 0);
        state_.Click.ClickSoundPending = false;
        state_.OneBombs -= 1;
    } else {
        ports_.View->DrawSpriteOnCell(Sprite::Skull, column, row);
        ports_.Sounds->PlaySoundEvent("buzz");
        state_.Click.ClickSoundPending = false;
        ports_.Pauses->Pause(kSkullPauseMs);
    }
}

void Game::ClearOneBlock(int column, int row) {
    ports_.Sounds->PlaySoundEvent("block");
    ports_.View->DrawSpriteOnCell(Sprite::Clear, column, row);
    ports_.Pauses->Pause(kBlockClearPauseMs);
    // The nth block of a click scores n. For example, a group of 4 scores 1 + 2 + 3 + 4 = 10.
    state_.Click.Streak = SaturatingAdd(state_.Click.Streak, 1);
    if (state_.Click.Streak > counters_->LongestStreak) counters_->LongestStreak = state_.Click.Streak;
    state_.Score = SaturatingAdd(state_.Score, state_.Click.Streak);
    state_.Board.Set(column, row, 0);
    counters_->BlocksCleared = SaturatingAdd(counters_->BlocksCleared, 1);
}

void Game::ClearFrom(uint8_t column, uint8_t row) {
    if (!state_.Board.Contains(column, row) || state_.Board.At(column, row) == 0) return;
    if (state_.Click.FirstBlockOfClick) {
        // Only the clicked block is tested. A lone block is bombed or skulled, and nothing else is
        // cleared.
        if (IsolatedCell(column, row)) {
            SpendOneBombOrShowSkull(column, row);
            return;
        }
    }
    state_.Click.FirstBlockOfClick = false;

    // Depth-first like a recursive walk, but on a stack of our own: a group can
    // hold every cell of the largest board. Each frame remembers which
    // neighbour it tries next, and every neighbour is tested at its turn.
    struct Frame {
        int column;
        int row;
        int nextDirection;
    };
    // The type is read before ClearOneBlock sets the cell to 0.
    const uint8_t type = state_.Board.At(column, row);
    std::vector<Frame> stack;
    stack.reserve(64);
    // Each block is cleared as it is pushed, so it then reads 0 and is never pushed twice. The
    // stack never holds more frames than the group has blocks.
    ClearOneBlock(column, row);
    stack.push_back({column, row, 0});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.nextDirection == 4) {
            stack.pop_back();
            continue;
        }
        // The frame advances before any push, because push_back may move the frames and `top` is
        // not used after it.
        const int direction = top.nextDirection++;
        const int nextColumn = top.column + kNeighbourColumn[direction];
        const int nextRow = top.row + kNeighbourRow[direction];
        if (state_.Board.AtOrEmpty(nextColumn, nextRow) != type) continue;
        ClearOneBlock(nextColumn, nextRow);
        stack.push_back({nextColumn, nextRow, 0});
    }
}

// Each pass moves every column that has a gap under a block down by one row, until a pass moves
// nothing. For example, rows 1..4 of [A,0,B,0] become [0,A,0,B], then [0,0,A,B], and the next pass
// stops.
void Game::DropBlocks() {
    BoardGrid& board = state_.Board;
    bool moved = true;
    while (moved) {
        moved = false;
        for (int column = 1; column <= board.Width(); ++column) {
            int gap = 0;
            for (int row = board.Height(); row >= 1; --row) {
                if (board.At(column, row) == 0) {
                    gap = row;
                    break;
                }
            }
            if (gap == 0) continue;
            bool blockAbove = false;
            for (int row = 1; row < gap && !blockAbove; ++row) blockAbove = board.At(column, row) != 0;
            if (!blockAbove) continue;
            for (int row = gap; row >= 2; --row) board.Set(column, row, board.At(column, row - 1));
            board.Set(column, 1, 0);
            moved = true;
        }
        // With Animate on, each one-row fall is drawn.
        if (options_.Animate) ports_.View->DrawBoard();
    }
}

// On a dropped board a column is empty exactly when its bottom cell is.
bool Game::BottomRowHasBlockFrom(int firstColumn) const {
    const BoardGrid& board = state_.Board;
    for (int column = firstColumn; column <= board.Width(); ++column)
        if (board.At(column, board.Height()) != 0) return true;
    return false;
}

// Each empty column left of the rightmost standing column takes the column to its right, one step
// per pass. For example, bottom row [A,0,0,B] becomes [A,0,B,0], then [A,B,0,0].
void Game::ShiftColumns() {
    BoardGrid& board = state_.Board;
    if (!BottomRowHasBlockFrom(1)) return;
    const int bottom = board.Height();
    bool moved = true;
    while (moved) {
        moved = false;
        // The last column standing on the bottom row; every column right of it is empty.
        int rightmost = board.Width();
        while (rightmost >= 1 && board.At(rightmost, bottom) == 0) --rightmost;
        for (int x = 1; x <= board.Width() - 1; ++x) {
            if (board.At(x, bottom) != 0) continue;
            // Past the rightmost standing column every column is empty, so nothing is left to
            // pull.
            if (x > rightmost) break;
            for (int row = 1; row <= bottom; ++row) {
                board.Set(x, row, board.At(x + 1, row));
                board.Set(x + 1, row, 0);
            }
            // When the rightmost column was the one pulled, the rightmost moves one to the left.
            if (x + 1 == rightmost) rightmost = x;
            moved = true;
        }
        if (options_.Animate) ports_.View->DrawBoard();
    }
}

void Game::CheckGameEnd() {
    const BoardGrid& board = state_.Board;
    // This is valid only because the board has already been dropped and shifted.
    const bool empty = !BottomRowHasBlockFrom(1);
    int remaining = 0;
    bool noMoves = true;
    for (int column = 1; column <= board.Width(); ++column) {
        for (int row = 1; row <= board.Height(); ++row) {
            if (board.At(column, row) == 0) continue;
            ++remaining;
            if (noMoves && !IsolatedCell(column, row)) noMoves = false;
        }
    }
    // A lone block left while a one-bomb remains keeps the game going.
    if (empty)
        GameOver(true, 0);
    else if (noMoves && state_.OneBombs == 0)
        GameOver(false, static_cast<int16_t>(remaining));
}

template <typename Step>
void Game::GuardedGameOverStep(GameOverStep what, Step step) {
    // The message carries the exception's text, or an empty reason for anything that is not a
    // std::exception. A failure of the message itself is swallowed.
    std::string reason;
    try {
        step();
        return;
    } catch (const std::exception& failure) {
        reason = failure.what();
    } catch (...) {
        reason.clear();
    }
    // The game is over whatever happens here: say what failed and go on with
    // the next step, so the results, high scores and save still come.
    try {
        ports_.Messages->ShowRulesMessage({RulesMessage::Kind::GameOverStepFailed, what, reason}, MessageButtons::Ok);
    } catch (...) {
    }
}

void Game::SendScore() {
    bool sent = false;
    try {
        // A false result and a throw both count as not sent.
        sent = ports_.Online->SubmitScore();
    } catch (...) {
        sent = false;
    }
    if (!sent) GuardedGameOverStep(GameOverStep::SwitchingCompetitionOff, [&] { ports_.Online->ReportUploadFailure(); });
}

void Game::GameOver(bool complete, int16_t remaining) {
    // The result is computed from the figures before any of them change below.
    GameResult result = ComputeResult(complete, remaining, state_.SizeOption, state_.BlockTypes, state_.BoardWidth,
                                      state_.BoardHeight, state_.Score, state_.OneBombs);
    state_.GameInProgress = false;
    counters_->GamesCompleted = SaturatingAdd(counters_->GamesCompleted, 1);
    if (complete) counters_->GamesWon = SaturatingAdd(counters_->GamesWon, 1);
    // The score is replaced by the final total, bonuses included.
    state_.Score = result.Total;
    counters_->TotalGameScore = SaturatingAdd(counters_->TotalGameScore, result.Total);
    counters_->BlocksLeft = SaturatingAdd(counters_->BlocksLeft, remaining);
    // A total that will enter the high scores can only be closed with OK.
    const bool knownSize = state_.SizeOption >= 1 && state_.SizeOption <= HighScoreTable::kSizes;
    // An assisted or watched game enters no table and is not sent.
    result.Assisted = state_.Assisted;
    result.Watched = state_.Watching;
    const bool ranked = !result.Assisted && !result.Watched;
    result.NewGameOffered = !ranked || !(knownSize && highScores_.Qualifies(result.Total, state_.SizeOption,
                                                                         FormatBoardCode(state_.Record.Code)));

    // The score is sent before the board is drawn and before the results are shown.
    if (ranked) SendScore();
    GuardedGameOverStep(GameOverStep::DrawingBoard, [&] { ports_.View->DrawBoard(); });
    GuardedGameOverStep(GameOverStep::ShowingResults, [&] { ports_.Results->ShowResults(result); });
    if (ranked) GuardedGameOverStep(GameOverStep::PlacingHighScore, [&] { ports_.HighScores->CheckHighScore(); });
    // Settings are saved last, so the counters updated above are saved even when an earlier step
    // failed.
    GuardedGameOverStep(GameOverStep::SavingSettings, [&] { ports_.Settings->SaveSettings(); });
}

}  // namespace quandrelo
