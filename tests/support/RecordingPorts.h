// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/Ports.h"
#include "support/SilentPorts.h"

namespace quandrelo::testing {

// One fake for every port of the game. Each call is appended to `events` as a
// short text ("sound:block", "sprite:clear@3,4", "pause:25", "draw", ...), so a
// test sees the whole order of what a turn did, and nothing really waits.
class RecordingPorts final : public SilentPorts {
public:
    RecordingPorts();

    // BoardView
    void DrawBoard() override { events.push_back("draw"); }
    void DrawSpriteOnCell(Sprite sprite, int column, int row) override;
    void SizeBoardWindow() override { events.push_back("size-window"); }
    void ScaleBackground() override { events.push_back("scale-background"); }
    // Pacer
    void Pause(int milliseconds) override {
        events.push_back("pause:" + std::to_string(milliseconds));
        if (onPause) onPause(milliseconds);
    }
    // SoundEvents
    void PlaySoundEvent(std::string_view name) override { events.push_back("sound:" + std::string(name)); }
    // ResultsWindow
    void ShowResults(const GameResult& result) override;
    // ScoreSubmission
    bool SubmitScore() override;
    void ReportUploadFailure() override { events.push_back("upload-failure"); }
    // HighScoreCheck
    void CheckHighScore() override;
    // SettingsSaver
    void SaveSettings() override { events.push_back("save"); }
    // MessageBoxes
    MessageAnswer ShowMessage(std::string_view text, std::string_view title, MessageButtons buttons) override;
    MessageAnswer ShowRulesMessage(const RulesMessage& message, MessageButtons buttons) override;
    // ScreenMetrics
    int ScreenWidthPixels() const override { return screenWidth; }
    // ProgramLauncher
    void OpenDisplaySettings() override { events.push_back("display-settings"); }
    // RandomSource: scripted values first, then a seeded generator.
    double NextUnit() override;

    // Events whose text starts with `prefix`, in order.
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const;
    int Count(const std::string& event) const;

    std::vector<std::string> events;
    std::vector<GameResult> results;
    std::vector<std::string> messages;  // the texts of the message boxes shown
    std::vector<RulesMessage> rulesMessages;  // the rules' own messages, as values
    MessageAnswer messageAnswer = MessageAnswer::No;
    int screenWidth = 1920;
    bool submitSucceeds = true;
    std::vector<double> scriptedRandom;
    std::mt19937_64 generator{12345};
    std::function<void(const GameResult&)> onResults;  // e.g. press New Game
    std::function<void()> onHighScoreCheck;
    std::function<void()> onSubmit;
    std::function<void(int)> onPause;  // e.g. a click arriving in the middle of a turn
    std::function<void(std::string_view title)> onMessage;  // while the message box is open

private:
    size_t nextScripted_ = 0;
};

// The clock never moves: only the work budget ends a search, as on a machine
// with time to spare, so even a sanitizer build finds the same lines.
class StoppedClock final : public Clock {
public:
    int64_t Milliseconds() override { return 1000; }
};

// The program-wide records and a Game wired to a RecordingPorts: the smallest
// whole program a rules test needs.
struct GameFixture {
    explicit GameFixture(int16_t sizeOption = 2, uint8_t blockTypes = 4);

    // Replaces the board with rows of text, top row first: '.' is empty and
    // '1'..'7' a block type. Sets BoardWidth and BoardHeight to match.
    void SetBoard(const std::vector<std::string>& rows);
    // The board as rows of text, in the same form.
    std::vector<std::string> BoardRows() const;
    // Clicks a cell.
    void Click(int column, int row);

    GameState state;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    RecordingPorts fake;
    Game game;
};

}  // namespace quandrelo::testing
