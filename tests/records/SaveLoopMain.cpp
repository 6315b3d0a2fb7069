// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the settings over and over, each time with every counter, score and
// name derived from one loop number, until it is killed. The crash-safety test
// kills it at random moments and checks that the file always holds one whole,
// consistent save. It writes one byte to its output after the first save.
#include <cstdio>
#include <unistd.h>
#include <string>

#include "platform/SettingsStore.h"
#include "records/SettingsPersistence.h"

namespace {

class PrintedMessages final : public quandrelo::MessageBoxes {
public:
    quandrelo::MessageAnswer ShowMessage(std::string_view text, std::string_view, quandrelo::MessageButtons) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
        return quandrelo::MessageAnswer::Ok;
    }
    quandrelo::MessageAnswer ShowRulesMessage(const quandrelo::RulesMessage&, quandrelo::MessageButtons) override {
        return quandrelo::MessageAnswer::Ok;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using namespace quandrelo;
    GameState state;
    state.SizeOption = 3;
    state.BlockTypes = 5;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    PrintedMessages messages;
    SettingsStore store(QString::fromLocal8Bit(argv[1]));
    SettingsPersistence persistence(store, {state, options, counters, highScores}, messages, QStringLiteral("/opt/q/"));

    for (int32_t loop = 1;; ++loop) {
        counters = {loop, loop, loop, loop, loop, 0, loop, loop};
        counters.LongestStreak = static_cast<int16_t>(loop % 32768);
        options.PlayerName = "n" + std::to_string(loop);
        for (int size = 1; size <= HighScoreTable::kSizes; ++size)
            for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank)
                highScores.At(rank, size) = {options.PlayerName, loop, ""};
        persistence.SaveSettings();
        if (loop == 1) (void)::write(STDOUT_FILENO, "1", 1);  // the test times its kill from here
    }
}
