// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "platform/DisplaySettingsLauncher.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {
namespace {

// A PATH holding only a temporary folder for the life of a test.
class TemporaryPath {
public:
    TemporaryPath() : saved_(qgetenv("PATH")) { qputenv("PATH", folder_.path().toLocal8Bit()); }
    ~TemporaryPath() { qputenv("PATH", saved_); }

    // An executable that writes the arguments it was started with to `record`.
    void AddProgram(const QString& name, const QString& record) {
        QFile script(folder_.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                         .arg(record)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString FilePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

QByteArray WaitForFile(const QString& path) {
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
        QThread::msleep(20);
    }
    return {};
}

// The first known program that is installed is started directly, with its own
// fixed arguments: no shell ever sees a command line.
TEST(DisplaySettingsLauncherTest, startsTheFirstInstalledProgramWithItsFixedArguments) {
    TestApplication();
    TemporaryPath path;
    const QString record = path.FilePath(QStringLiteral("started-with"));
    path.AddProgram(QStringLiteral("second-settings"), record);
    path.AddProgram(QStringLiteral("third-settings"), path.FilePath(QStringLiteral("third-started")));
    DisplaySettingsLauncher launcher({{QStringLiteral("first-settings"), {QStringLiteral("display")}},
                                      {QStringLiteral("second-settings"), {QStringLiteral("a b"), QStringLiteral("$HOME;x")}},
                                      {QStringLiteral("third-settings"), {}}});

    ASSERT_NE(launcher.FindInstalled(), nullptr);
    EXPECT_EQ(launcher.FindInstalled()->program, QStringLiteral("second-settings"));
    launcher.OpenDisplaySettings();

    // Blanks and shell characters arrive untouched, each argument whole.
    EXPECT_EQ(WaitForFile(record), QByteArray("a b|$HOME;x|"));
    EXPECT_FALSE(QFile::exists(path.FilePath(QStringLiteral("third-started"))));
}

TEST(DisplaySettingsLauncherTest, doesNothingWhenNoneIsInstalled) {
    TestApplication();
    TemporaryPath path;
    DisplaySettingsLauncher launcher({{QStringLiteral("missing-settings"), {}}});

    EXPECT_EQ(launcher.FindInstalled(), nullptr);
    launcher.OpenDisplaySettings();  // must simply return
}

}  // namespace
}  // namespace quandrelo::testing
