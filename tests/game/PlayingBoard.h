#pragma once

#include <string>
#include <vector>

#include "support/RecordingPorts.h"

namespace quandrelo::testing {

// Puts a game in progress on the given board (rows of text, top row first)
// and forgets what setting it up recorded, so a test sees only its own turn.
inline void PlayOn(GameFixture& fixture, const std::vector<std::string>& rows, int16_t oneBombs) {
    fixture.SetBoard(rows);
    fixture.state.GameInProgress = true;
    fixture.state.OneBombs = oneBombs;
    fixture.fake.events.clear();
}

// A board of `width` x `height` cells, empty but for its bottom row.
inline std::vector<std::string> BoardWithBottomRow(int width, int height, const std::string& bottomRow) {
    std::vector<std::string> rows(static_cast<size_t>(height - 1), std::string(static_cast<size_t>(width), '.'));
    rows.push_back(bottomRow + std::string(static_cast<size_t>(width) - bottomRow.size(), '.'));
    return rows;
}

}  // namespace quandrelo::testing
