// SPDX-License-Identifier: GPL-3.0-or-later
// One SaveSettings as the game calls it after nearly every change, against a
// plain atomic write of the same bytes measured in the same run.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include "platform/SettingsStore.h"
#include "records/SettingsPersistence.h"

namespace {

using namespace quandrelo;

class NoMessages final : public MessageBoxes {
public:
    MessageAnswer ShowMessage(std::string_view, std::string_view, MessageButtons) override { return MessageAnswer::Ok; }
    MessageAnswer ShowRulesMessage(const RulesMessage&, MessageButtons) override { return MessageAnswer::Ok; }
};

// A player with a full history: every high score taken, counters well used.
struct SavedRecords {
    SavedRecords() {
        state.SizeOption = 3;
        state.BlockTypes = 5;
        for (int size = 1; size <= HighScoreTable::kSizes; ++size)
            for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank)
                highScores.At(rank, size) = {"Player " + std::to_string(rank), 50000 - rank * 1000, ""};
        counters = {1200, 1100, 300, 250000, 90000, 140, 40000, 9000000};
    }

    QTemporaryDir folder;
    GameState state;
    Options options;
    LifetimeCounters counters;
    HighScoreTable highScores;
    NoMessages messages;
    SettingsStore store{folder.filePath(QStringLiteral("Quandrelo.ini"))};
    SettingsPersistence persistence{store, {state, options, counters, highScores}, messages, QStringLiteral("/opt/quandrelo/")};
};

void BM_SaveSettingsUnchanged(benchmark::State& run) {
    SavedRecords records;
    records.persistence.SaveSettings();
    for (auto _ : run) records.persistence.SaveSettings();
}
BENCHMARK(BM_SaveSettingsUnchanged)->Unit(benchmark::kMicrosecond);

void BM_SaveSettingsChanged(benchmark::State& run) {
    SavedRecords records;
    for (auto _ : run) {
        ++records.counters.ClearTimes;  // as after a click: one counter moved
        records.persistence.SaveSettings();
    }
}
BENCHMARK(BM_SaveSettingsChanged)->Unit(benchmark::kMicrosecond);

// Baseline: the same file written atomically with nothing else around it.
void BM_PlainAtomicWriteOfTheSameBytes(benchmark::State& run) {
    SavedRecords records;
    records.persistence.SaveSettings();
    QFile saved(records.store.FilePath());
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    const QString path = records.folder.filePath(QStringLiteral("Baseline.ini"));
    for (auto _ : run) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        benchmark::DoNotOptimize(file.commit());
    }
    run.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_PlainAtomicWriteOfTheSameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
