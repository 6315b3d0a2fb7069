// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "game/Ports.h"

namespace quandrelo::testing {

// Every port of the game, doing nothing: the base of the fakes that tests
// and benchmarks use. A fake overrides only what it watches or scripts. The
// random source is a cheap xorshift, so filling a board measures the rules
// rather than the generator.
class SilentPorts : public BoardView,
                    public Pacer,
                    public SoundEvents,
                    public ResultsWindow,
                    public ScoreSubmission,
                    public HighScoreCheck,
                    public SettingsSaver,
                    public MessageBoxes,
                    public ScreenMetrics,
                    public ProgramLauncher,
                    public RandomSource {
public:
    GamePorts Ports() { return {this, this, this, this, this, this, this, this, this, this, this}; }

    void DrawBoard() override {}
    void DrawSpriteOnCell(Sprite, int, int) override {}
    void SizeBoardWindow() override {}
    void ScaleBackground() override {}
    void Pause(int) override {}
    void PlaySoundEvent(std::string_view) override {}
    void ShowResults(const GameResult&) override {}
    bool SubmitScore() override { return true; }
    void ReportUploadFailure() override {}
    void CheckHighScore() override {}
    void SaveSettings() override {}
    MessageAnswer ShowMessage(std::string_view, std::string_view, MessageButtons) override { return MessageAnswer::No; }
    MessageAnswer ShowRulesMessage(const RulesMessage&, MessageButtons) override { return MessageAnswer::No; }
    int ScreenWidthPixels() const override { return 1920; }
    void OpenDisplaySettings() override {}
    double NextUnit() override {
        xorshift_ ^= xorshift_ << 13;
        xorshift_ ^= xorshift_ >> 7;
        xorshift_ ^= xorshift_ << 17;
        return static_cast<double>(xorshift_ >> 11) * 0x1.0p-53;
    }

private:
    uint64_t xorshift_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace quandrelo::testing
