// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <chrono>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "SettingsFixture.h"

extern char** environ;

namespace quandrelo::testing {
namespace {

// Every value the save loop writes derives from its loop number: a file that
// mixes two saves, or holds half of one, shows as a mismatch.
void ExpectOneWholeSave(SettingsFixture& fixture, int kill) {
    ASSERT_EQ(fixture.FileKeys().size(), kKeysWritten) << "after kill " << kill;
    fixture.Open();
    fixture.Load();
    const int32_t loop = fixture.records.counters.GamesStarted;
    ASSERT_GT(loop, 0) << "after kill " << kill;
    LifetimeCounters expected{loop, loop, loop, loop, loop, 0, loop, loop};
    expected.LongestStreak = static_cast<int16_t>(loop % 32768);
    EXPECT_EQ(fixture.records.counters, expected) << "after kill " << kill;
    EXPECT_EQ(fixture.records.options.PlayerName, "n" + std::to_string(loop));
    for (int size = 1; size <= HighScoreTable::kSizes; ++size)
        for (int rank = 1; rank <= HighScoreTable::kRanks; ++rank)
            ASSERT_EQ(fixture.records.highScores.At(rank, size), (HighScoreEntry{"n" + std::to_string(loop), loop, ""}))
                << "rank " << rank << " size " << size << " after kill " << kill;
}

TEST(SettingsCrashSafety, aSaveKilledAtAnyMomentLeavesTheOldFileOrTheNewOne) {
    SettingsFixture fixture;
    std::mt19937 random(20261214);
    // A save takes from well under a millisecond to several (the flush to disk).
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    const std::string path = fixture.path.toStdString();

    for (int kill = 1; kill <= 100; ++kill) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, started[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addclose(&actions, started[0]);
        char* arguments[] = {const_cast<char*>(SAVE_LOOP_PROGRAM), const_cast<char*>(path.c_str()), nullptr};
        pid_t child = 0;
        const int spawned = ::posix_spawn(&child, SAVE_LOOP_PROGRAM, &actions, nullptr, arguments, environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(started[1]);
        ASSERT_EQ(spawned, 0);
        // Past start-up and the first save: every kill lands among later saves.
        char firstSaveDone = 0;
        const bool ready = ::read(started[0], &firstSaveDone, 1) == 1;
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(ready && WIFSIGNALED(status)) << "the save loop stopped by itself, status " << status;

        ExpectOneWholeSave(fixture, kill);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace quandrelo::testing
