// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/HighScoreKeeper.h"

#include "records/HighScoreEntryWindow.h"
#include "records/HighScoresWindow.h"

namespace quandrelo {

HighScoreKeeper::HighScoreKeeper(GameState& state, Options& options, HighScoreTable& table, SettingsSaver& saver,
                                 SoundEvents& sounds, QWidget* parent)
    : state_(state), options_(options), table_(table), saver_(saver), sounds_(sounds), parent_(parent) {}

// Runs when a game ends, and only changes the table when the final score earns a place in the
// table for the current size option.
void HighScoreKeeper::CheckHighScore() {
    const int16_t size = state_.SizeOption;
    // A size option outside 1..kSizes has no table, so nothing is entered or saved.
    if (size < 1 || size > HighScoreTable::kSizes) return;
    const std::string code = FormatBoardCode(state_.Record.Code);
    // A rank of 0 means the score does not place in that size's list, and the method stops there.
    const int rank = table_.RankFor(state_.Score, size, code);
    if (rank == 0) return;
    // The score is taken before the window opens: nothing in it may change the entry.
    const int32_t score = state_.Score;
    {
        // The inner block destroys the name window before the table changes and before the results
        // window opens over the same parent.
        HighScoreEntryWindow entry(options_, sounds_, parent_);
        entry.exec();
    }
    // The name is read from options_.PlayerName only after exec() returns, so whatever the entry
    // window left there is the name that gets stored.
    table_.Enter(rank, size, HighScoreEntry{options_.PlayerName, score, code});
    // These two values make HighScoresWindow paint this row green, but only while the same size is
    // shown.
    state_.LastHighRank = static_cast<int16_t>(rank);
    state_.LastHighSize = size;
    // The save happens before the table window opens, so the new entry is stored even if the
    // player never closes that window normally.
    saver_.SaveSettings();
    ShowHighScoresTable();
}

// The window runs modally on the stack. Three of its signals are passed straight on, and Reset
// List is handled here because the window itself changes no record.
void HighScoreKeeper::ShowHighScoresTable() {
    HighScoresWindow window(state_, table_, parent_);
    connect(&window, &HighScoresWindow::NewGameRequested, this, &HighScoreKeeper::NewGameRequested);
    connect(&window, &HighScoresWindow::OnlineOptionsRequested, this, &HighScoreKeeper::OnlineOptionsRequested);
    connect(&window, &HighScoresWindow::WorldTop50Requested, this, &HighScoreKeeper::WorldTop50Requested);
    connect(&window, &HighScoresWindow::ResetListRequested, this, &HighScoreKeeper::ResetList);
    window.exec();
}

void HighScoreKeeper::ResetList() {
    table_.Reset();
    // A LastHighRank of 0 matches no row from 1 up, so after a reset no entry is shown in green.
    state_.LastHighRank = 0;
    saver_.SaveSettings();
}

}  // namespace quandrelo
