// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BestLineSearch.h"

#include "game/BoardCode.h"

namespace quandrelo {

void BestLineSearch::Follow(const GameState& state) {
    const bool searchable = state.GameInProgress && !state.Watching && IsPlayable(state.Record.Code);
    if (!searchable) {
        search_.reset();
        return;
    }
    // A running search on the same board code goes on untouched; a new code, or no search at all,
    // starts one afresh from the board's start.
    if (search_ && searching_ == state.Record.Code) return;
    const BoardCode& code = state.Record.Code;
    searching_ = code;
    // Resetting first ends the old search before the new one is built, so two searches never run
    // at once.
    search_.reset();
    // Passing the paused flag makes a search begun while the window is hidden wait from its start.
    search_ = std::make_unique<BackgroundSolver>(
        // A game starts with as many one-bombs as block types.
        SolverPosition{.Board = MakeBoard(code),
                       .SizeOption = code.SizeOption,
                       .BlockTypes = code.BlockTypes,
                       .OneBombs = code.BlockTypes,
                       .Score = 0},
        IdleSearchBudget::Options(), clock_, onSearchThreadStart_, paused_);
}

std::optional<SolverLine> BestLineSearch::StopAndTakeBestLine(const GameState& state) {
    // Nothing comes back when no search runs or it searched a different board.
    if (!search_ || searching_ != state.Record.Code) return std::nullopt;
    std::optional<SolverLine> best = search_->BestSoFar();
    search_.reset();
    // The last line is replaced only when a line was found; it becomes a record of clicks from the
    // board's start, ready to watch.
    if (best) {
        GameRecord line{searching_, {}};
        for (const BoardCell& move : best->Moves) line.Turns.push_back(RecordedTurn::Click(move.Column, move.Row));
        lastLine_ = std::move(line);
    }
    return best;
}

void BestLineSearch::Stop() { search_.reset(); }

bool BestLineSearch::HasLine() const { return search_ && search_->BestSoFar().has_value(); }

bool BestLineSearch::SearchDone() const { return search_ && search_->Finished(); }

void BestLineSearch::SetPaused(bool paused) {
    paused_ = paused;
    // The flag is kept even with no search, so the next one that Follow starts honours it.
    if (!search_) return;
    if (paused)
        search_->Pause();
    else
        search_->Resume();
}

std::optional<GameRecord> BestLineSearch::LastLine() const { return lastLine_; }

}  // namespace quandrelo
