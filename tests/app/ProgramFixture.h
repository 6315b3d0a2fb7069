// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/Program.h"
#include "display/BoardSurface.h"
#include "platform/SettingsStore.h"
#include "support/TestApplication.h"

namespace quandrelo::testing {

// The whole program, wired as it runs, on a program folder and a settings
// folder of the test's own. Each test starts it as a player who has had the
// first run, with the settings it names, and plays it through its windows.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        testing::TestApplication();
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~ProgramTest() override {
        program.reset();
        // Closing the window ends the event loop the program would run; a
        // turn of a real one clears that again for the next test.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // `user` holds lines of the [User] section, `more` whole sections.
    void StartWith(const QString& user, const QString& more = {}) {
        QFile file(SettingsStore::DefaultFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("[Product]\r\nFirstRun=False\r\nCurrentVersion=1.5\r\n[User]\r\n" + user + more).toUtf8());
        file.close();
        program = std::make_unique<Program>(ProgramFolders{folder.path() + u'/', folder.path() + u'/'});
        program->Start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&program->Window()));
    }

    QString Setting(const QString& key) const {
        SettingsStore store(SettingsStore::DefaultFilePath());
        return store.Read(u"User", key, {});
    }

    BoardSurface& Board() { return program->Window().Board(); }
    static QPoint CellCentre(int column, int row) {
        return QPoint(BoardSurface::kBorder + (column - 1) * 30 + 15, BoardSurface::kBorder + (row - 1) * 30 + 15);
    }

    QTemporaryDir config;
    QTemporaryDir folder;
    std::unique_ptr<Program> program;
};

}  // namespace quandrelo::testing
