// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPorts.h"

namespace quandrelo::testing {

RecordingPorts::RecordingPorts() = default;

void RecordingPorts::DrawSpriteOnCell(Sprite sprite, int column, int row) {
    // Any sprite other than Clear and Bomb is recorded as "skull". For example, a bomb drawn at
    // column 3, row 4 becomes "sprite:bomb@3,4".
    const char* name = sprite == Sprite::Clear ? "clear" : sprite == Sprite::Bomb ? "bomb" : "skull";
    events.push_back(std::string("sprite:") + name + "@" + std::to_string(column) + "," + std::to_string(row));
}

void RecordingPorts::ShowResults(const GameResult& result) {
    // The event is pushed before the callback runs, so anything an onResults hook triggers, such
    // as pressing New Game, appears after "results" in the order of events.
    events.push_back("results");
    results.push_back(result);
    if (onResults) onResults(result);
}

bool RecordingPorts::SubmitScore() {
    // Records the call and runs the hook before returning the scripted answer, so a test can make
    // the upload fail by setting submitSucceeds to false.
    events.push_back("submit");
    if (onSubmit) onSubmit();
    return submitSucceeds;
}

void RecordingPorts::CheckHighScore() {
    events.push_back("high-score-check");
    if (onHighScoreCheck) onHighScoreCheck();
}

MessageAnswer RecordingPorts::ShowMessage(std::string_view text, std::string_view title, MessageButtons) {
    // The title goes into the event text and the body into messages. The hook sees the title
    // before the scripted answer, No unless the test changes it, is returned.
    events.push_back("message:" + std::string(title));
    messages.emplace_back(text);
    if (onMessage) onMessage(title);
    return messageAnswer;
}

// A rules' message is a message box like any other in the order of events,
// named by what it says.
MessageAnswer RecordingPorts::ShowRulesMessage(const RulesMessage& message, MessageButtons) {
    // Only two kinds are told apart: every kind other than ResolutionTooLow is recorded as
    // "game-over-step-failed".
    const std::string what =
        message.What == RulesMessage::Kind::ResolutionTooLow ? "resolution-too-low" : "game-over-step-failed";
    events.push_back("message:" + what);
    rulesMessages.push_back(message);
    if (onMessage) onMessage(what);
    return messageAnswer;
}

double RecordingPorts::NextUnit() {
    // Scripted values are served once each, in order. For example, {0.2, 0.9} yields 0.2, then
    // 0.9, then values drawn in [0, 1) from the generator seeded with 12345, so the rest of the
    // run is repeatable too.
    if (nextScripted_ < scriptedRandom.size()) return scriptedRandom[nextScripted_++];
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

std::vector<std::string> RecordingPorts::EventsStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& event : events)
        if (event.rfind(prefix, 0) == 0) found.push_back(event);
    return found;
}

int RecordingPorts::Count(const std::string& event) const {
    int count = 0;
    // Only whole events count, so Count("sound") does not count "sound:block".
    for (const std::string& each : events) count += each == event;
    return count;
}

GameFixture::GameFixture(int16_t sizeOption, uint8_t blockTypes)
    : game(state, options, counters, highScores, fake.Ports()) {
    state.SizeOption = sizeOption;
    state.BlockTypes = blockTypes;
    // The size option and block types are set before ApplySizeOption is called, so that call sees
    // the fixture's values.
    game.ApplySizeOption();
}

void GameFixture::SetBoard(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The width comes from the first row, so every row must be as long as the first. No rows gives
    // a 0 by 0 board.
    const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
    state.BoardWidth = static_cast<int16_t>(width);
    state.BoardHeight = static_cast<int16_t>(height);
    state.Board = BoardGrid(width, height);
    // Board cells are numbered from 1 while the strings count from 0. For example, for {"1.",
    // "23"}, column 2 of row 1 is '.' and is stored as 0, and column 1 of row 2 is stored as 2.
    for (int row = 1; row <= height; ++row)
        for (int column = 1; column <= width; ++column) {
            const char cell = rows[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
            state.Board.Set(column, row, cell == '.' ? 0 : static_cast<uint8_t>(cell - '0'));
        }
}

std::vector<std::string> GameFixture::BoardRows() const {
    std::vector<std::string> rows;
    for (int row = 1; row <= state.Board.Height(); ++row) {
        std::string text;
        for (int column = 1; column <= state.Board.Width(); ++column) {
            const uint8_t cell = state.Board.At(column, row);
            // The reverse of SetBoard's mapping, so a board set from text reads back as the same
            // text.
            text += cell == 0 ? '.' : static_cast<char>('0' + cell);
        }
        rows.push_back(text);
    }
    return rows;
}

// Passes the coordinates to Game::ClickCell unchanged.
void GameFixture::Click(int column, int row) { game.ClickCell(column, row); }

}  // namespace quandrelo::testing
