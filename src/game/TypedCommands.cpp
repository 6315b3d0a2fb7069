// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TypedCommands.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quandrelo {

namespace {

constexpr std::u16string_view kRegenerateWord = u"ggame";
constexpr std::u16string_view kCountWord = u"block";
constexpr size_t kWordLength = 5;
constexpr uint8_t kNoSound = 3;

// Only the letters of the two words matter, so plain ASCII folding is enough,
// and no other character can fold into one of them.
char16_t Lowercase(char16_t key) { return key >= u'A' && key <= u'Z' ? static_cast<char16_t>(key - u'A' + u'a') : key; }

BlockCounts CountEachType(const BoardGrid& board) {
    BlockCounts counts{};
    for (int column = 1; column <= board.Width(); ++column)
        for (int row = 1; row <= board.Height(); ++row)
            if (const uint8_t type = board.At(column, row); type >= 1 && type <= 7) ++counts[type - 1];
    return counts;
}

// The test of a regenerated board: only the types 1 to 4 count.
int MostOfTheFirstFourTypes(const BoardGrid& board) {
    const BlockCounts counts = CountEachType(board);
    return *std::max_element(counts.begin(), counts.begin() + 4);
}

// The best fresh board seen so far for the size and types being played. A
// size or type count chosen from the menu mid-way makes older boards useless.
class BestBoard {
public:
    void Consider(const GameState& state, int score) {
        if (!best_ || !SameShape(state) || score > score_) {
            best_ = state.Board;
            record_ = state.Record;
            types_ = state.BlockTypes;
            score_ = score;
        }
    }
    // Puts the best board in place of the current one, which must be a fresh
    // board of the same shape: only the blocks differ.
    void RestoreInto(GameState& state) const {
        if (best_ && SameShape(state)) {
            state.Board = *best_;
            state.Record = record_;
        }
    }

private:
    bool SameShape(const GameState& state) const {
        return best_->Width() == state.Board.Width() && best_->Height() == state.Board.Height() &&
               types_ == state.BlockTypes;
    }

    std::optional<BoardGrid> best_;
    GameRecord record_;  // its code
    uint8_t types_ = 0;
    int score_ = 0;
};

}  // namespace

TypedCommands::TypedCommands(Game& game, Options& options, LifetimeCounters& counters, TypedCommandPorts ports)
    : game_(game), state_(game.State()), options_(options), counters_(counters), ports_(ports) {}

void TypedCommands::HandleTypedKey(char16_t key) {
    typedKeys_.push_back(Lowercase(key));
    if (typedKeys_.size() > kWordLength) typedKeys_.erase(0, typedKeys_.size() - kWordLength);
    if (typedKeys_ == kRegenerateWord)
        RegenerateBoard();
    else if (typedKeys_ == kCountWord && state_.GameInProgress)
        CountBlocks();
}

void TypedCommands::RegenerateBoard() {
    // Typed again while the boards are being generated further up the stack:
    // that loop goes on, and a second one inside it would only nest deeper.
    if (state_.Regenerating) return;
    state_.Regenerating = true;
    stopRequested_ = false;
    soundModeBefore_ = options_.SoundMode;
    options_.SoundMode = kNoSound;
    ports_.Windows->PrintNotice(CommandNotice::Regenerating);

    // The board in play is tested first and stays if it qualifies; it is no
    // candidate for the best board, as it may have been played on.
    const int64_t started = ports_.Time->Milliseconds();
    BestBoard best;
    for (int tried = 0;; ++tried) {
        const int most = MostOfTheFirstFourTypes(state_.Board);
        if (most >= kWantedBlocksOfOneType) break;
        if (tried > 0) best.Consider(state_, most);
        if (tried >= kMostBoardsTried || ports_.Time->Milliseconds() - started >= kRegenerationBudgetMs) {
            if (tried > 0) best.RestoreInto(state_);
            break;
        }
        ports_.Events->RunPendingEvents();
        if (stopRequested_) return;
        game_.NewGame();
    }

    EndRegenerating();
    counters_.GamesStarted = SaturatingAdd(counters_.GamesStarted, 1);
    game_.Charge(RecordedTurn::Kind::RegenerationCharge);
    ports_.View->DrawBoard();
}

void TypedCommands::StopRegenerating() {
    if (!state_.Regenerating) return;
    stopRequested_ = true;
    EndRegenerating();
}

void TypedCommands::EndRegenerating() {
    options_.SoundMode = soundModeBefore_;
    state_.Regenerating = false;
}

void TypedCommands::CountBlocks() {
    const BlockCounts counts = CountEachType(state_.Board);
    game_.Charge(RecordedTurn::Kind::CountingCharge);
    ports_.View->DrawBoard();
    ports_.Windows->ShowBlockCounts(counts);
}

}  // namespace quandrelo
