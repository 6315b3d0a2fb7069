// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/GameResult.h"

// Everything the game rules need from outside. The application implements
// these over Qt and the system; tests replace them with recording fakes.

namespace quandrelo {

enum class Sprite { Clear, Bomb, Skull };

// The board surface and the window around it.
class BoardView {
public:
    virtual ~BoardView() = default;
    // Repaints the whole board surface from the game state and shows it.
    virtual void DrawBoard() = 0;
    // Shows a sprite over one cell at once, for the rest of the turn: the next
    // DrawBoard paints over it.
    virtual void DrawSpriteOnCell(Sprite sprite, int column, int row) = 0;
    // A new board of BoardWidth x BoardHeight cells begins: fit the view to it.
    virtual void SizeBoardWindow() = 0;
    // Stretches the current background over the board's new size.
    virtual void ScaleBackground() = 0;
};

// Blocking pauses: the game's pacing.
class Pacer {
public:
    virtual ~Pacer() = default;
    virtual void Pause(int milliseconds) = 0;
};

class SoundEvents {
public:
    virtual ~SoundEvents() = default;
    // One of "newgame", "block", "clear", "streak", "bomb", "buzz", "highscore",
    // "win", "lose". "block" returns only when its sound has ended.
    virtual void PlaySoundEvent(std::string_view name) = 0;
};

class ResultsWindow {
public:
    virtual ~ResultsWindow() = default;
    // Shows the results modally and returns when the window has closed. Its
    // New Game button starts the next game before it closes.
    virtual void ShowResults(const GameResult& result) = 0;
};

class ScoreSubmission {
public:
    virtual ~ScoreSubmission() = default;
    // Sends the final score when competing online and the score is positive.
    // Returns false when a send was attempted and failed (throwing counts as failing).
    virtual bool SubmitScore() = 0;
    // Tells the player the upload failed and switches competing off.
    virtual void ReportUploadFailure() = 0;
};

class HighScoreCheck {
public:
    virtual ~HighScoreCheck() = default;
    virtual void CheckHighScore() = 0;
};

class SettingsSaver {
public:
    virtual ~SettingsSaver() = default;
    virtual void SaveSettings() = 0;
};

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// The steps at a game's end that go on when one before them fails.
enum class GameOverStep : uint8_t { SwitchingCompetitionOff, DrawingBoard, ShowingResults, PlacingHighScore, SavingSettings };

// What the rules tell the player, as a value: the windows word it in the
// player's language.
struct RulesMessage {
    enum class Kind : uint8_t {
        ResolutionTooLow,    // the screen cannot show the size asked for; asks whether to open the display settings
        GameOverStepFailed,  // Step failed with Reason (the failure's own words; empty when it gave none)
    };
    Kind What = Kind::ResolutionTooLow;
    GameOverStep Step = GameOverStep::DrawingBoard;
    std::string Reason;

    bool operator==(const RulesMessage&) const = default;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // An empty title shows the program's title.
    virtual MessageAnswer ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) = 0;
    virtual MessageAnswer ShowRulesMessage(const RulesMessage& message, MessageButtons buttons) = 0;
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    virtual int ScreenWidthPixels() const = 0;
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the desktop's display settings, if one is installed; never waits.
    virtual void OpenDisplaySettings() = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double NextUnit() = 0;
};

// Lets the window system handle every event waiting for the program: clicks,
// menu commands and typed keys run nested inside this call, so whoever calls
// it must expect the records to have changed when it returns.
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void RunPendingEvents() = 0;
};

// A steady clock, for work that must end within a time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t Milliseconds() = 0;
};

// How many blocks of each type 1 to 7 are on the board.
using BlockCounts = std::array<int16_t, 7>;

// What the typed commands print over the board while they work.
enum class CommandNotice : uint8_t { Regenerating };

// The windows of the typed commands.
class CommandWindows {
public:
    virtual ~CommandWindows() = default;
    // Prints the notice's line over the board at the notice's place and shows
    // it at once; the board underneath stays as it was.
    virtual void PrintNotice(CommandNotice notice) = 0;
    // frmBlockCount: shows the counts modally and returns when it has closed.
    virtual void ShowBlockCounts(const BlockCounts& counts) = 0;
};

// The set of ports one Game works through. None may be null.
struct GamePorts {
    BoardView* View = nullptr;
    Pacer* Pauses = nullptr;
    SoundEvents* Sounds = nullptr;
    ResultsWindow* Results = nullptr;
    ScoreSubmission* Online = nullptr;
    HighScoreCheck* HighScores = nullptr;
    SettingsSaver* Settings = nullptr;
    MessageBoxes* Messages = nullptr;
    ScreenMetrics* Screen = nullptr;
    ProgramLauncher* Launcher = nullptr;
    RandomSource* Random = nullptr;
};

}  // namespace quandrelo
