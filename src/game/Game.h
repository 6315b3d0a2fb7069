// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "game/BoardCode.h"
#include "game/GameState.h"
#include "game/GroupPreview.h"
#include "game/HighScoreTable.h"
#include "game/LifetimeCounters.h"
#include "game/Ports.h"

namespace quandrelo {

// What a new game starts from: the board of a code (a fresh code when there is
// none), played by the player or watched while a record plays on it.
struct GameStart {
    std::optional<BoardCode> Code;
    bool Watched = false;
};

// The rules of the game: new game, the turn, settling and the game end. It
// works on program-wide records it does not own and reaches everything else
// through its ports; it never calls into Qt.
class Game {
public:
    Game(GameState& state, Options& options, LifetimeCounters& counters, HighScoreTable& highScores, GamePorts ports);

    // Starts a new game. Without a code, with the current SizeOption and
    // BlockTypes on a board dealt from a fresh code. With one, on its board,
    // whose size and block types become the options as if chosen from the
    // menu; false, with nothing changed, when the code names no playable
    // board or the screen is too narrow for its size (the player has been
    // told). A watched game scores nothing and counts nothing, and ends in no
    // table.
    bool NewGame(const GameStart& start = {});
    // Deals a new board from `code`, or from a fresh code when there is none
    // or it is not of the current size and block types.
    void FillBoard(const std::optional<BoardCode>& code = std::nullopt);
    // Sets BoardWidth and BoardHeight from SizeOption.
    void ApplySizeOption();
    // True when the screen is wide enough for `size`; otherwise the player has
    // been told and offered the display settings.
    bool CheckResolution(int16_t size);

    // A click released on the cell (column, row): plays one turn when that is
    // a block of a running game. Cells outside the board are ignored.
    void ClickCell(int column, int row);

    // Takes the last turn of the game in play back whole: board, score,
    // streak, one-bombs and the counters it raised. The game is then assisted.
    // Returns false when there is nothing to take back or the game is over.
    bool Undo();
    // Plays the turn undone last again.
    bool Redo();

    // The player takes a watched game over where it stands: from now on it
    // counts, as a started and assisted game.
    void TakeOver();

    // The player was shown the move a search would play: the game in play is
    // assisted from now on.
    void HintGiven();

    // A typed command's charge: taken from the score and written into the
    // game record while a game runs.
    void Charge(RecordedTurn::Kind command);

    // The player picked a board size: the screen must be wide enough for it,
    // and a new game starts on it. Returns whether the size was taken.
    bool ChooseSize(int16_t sizeOption);
    // The player picked how many block types to play with: a new game starts.
    void ChooseBlockTypes(int types);
    // Options the player switches; each is saved at once.
    void ChooseSoundMode(int mode);
    void SetAnimate(bool on);
    void SetCompeteOnline(bool on);

    // The settling passes and the end-of-game check a turn runs after its
    // clear, each on its own for tests and benchmarks.
    void DropBlocks();
    void ShiftColumns();
    void CheckGameEnd();

    // What a click on (column, row) would clear and score now: nothing while
    // no game runs, while a turn is being played, or where no group is.
    std::optional<GroupPreview> PreviewGroup(int column, int row) const;
    // True from a turn's click to the end of everything it runs, the game's
    // end with its windows included.
    bool TurnInProgress() const { return turnInProgress_; }

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }

private:
    void PlayTurn(int column, int row, bool replayed);
    // Removes the block at (column, row) with its same-type group, or spends a
    // one-bomb or shows the skull when the clicked block is isolated.
    void ClearFrom(uint8_t column, uint8_t row);
    // The results, the counters, the score sent, the high scores and the save
    // of a game that is over: run once, by CheckGameEnd.
    void GameOver(bool complete, int16_t remaining);
    bool IsolatedCell(int column, int row) const;
    void SpendOneBombOrShowSkull(int column, int row);
    void ClearOneBlock(int column, int row);
    bool BottomRowHasBlockFrom(int firstColumn) const;
    // Runs one step of the end-of-game sequence: the sequence goes on whatever
    // the step does, and a failure is told to the player as what it is.
    template <typename Step>
    void GuardedGameOverStep(GameOverStep what, Step step);
    void SendScore();

    GameState& state_;
    Options& options_;
    LifetimeCounters& lifetime_;
    // What a watched game raises, thrown away with it.
    LifetimeCounters unkept_;
    LifetimeCounters* counters_ = &lifetime_;
    HighScoreTable& highScores_;
    GamePorts ports_;
    // Turns never overlap: a release that arrives while a turn is still being
    // played (say, from an event loop some window runs) is not a new turn.
    bool turnInProgress_ = false;
};

}  // namespace quandrelo
