// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/StartupSaves.h"

namespace quandrelo {
namespace {

class CountingSaver final : public SettingsSaver {
public:
    // Counts the saves that reach it, so the tests can see how many got through.
    void SaveSettings() override { ++saves; }
    int saves = 0;
};

TEST(StartupSavesTest, HoldsTheStartsSavesBackAsOneAndPassesLaterOnesStraightThrough) {
    CountingSaver disk;
    StartupSaves saves(disk);
    saves.SaveSettings();
    saves.SaveSettings();
    EXPECT_EQ(disk.saves, 0);

    // The two held-back saves go on as one; a second Release finds nothing held and adds none.
    saves.Release();
    EXPECT_EQ(disk.saves, 1);
    saves.Release();
    EXPECT_EQ(disk.saves, 1);

    // After Release, each save passes straight through.
    saves.SaveSettings();
    EXPECT_EQ(disk.saves, 2);
}

TEST(StartupSavesTest, ReleasingWithNothingHeldBackSavesNothing) {
    CountingSaver disk;
    StartupSaves saves(disk);
    saves.Release();
    EXPECT_EQ(disk.saves, 0);
}

}  // namespace
}  // namespace quandrelo
