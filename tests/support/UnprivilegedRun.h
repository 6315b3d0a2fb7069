// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

namespace quandrelo::testing {

// File permissions do not stop the superuser, and CI runs as root: there, a
// test about permissions runs itself once more as the unprivileged user
// "nobody", from a copy of this test program that nobody may run, with a
// runtime and settings folder of nobody's own. Returns whether that run
// passed; the caller has nothing more to do as root.
inline bool PassesAsUnprivilegedUser() {
    const QString test = QString::fromStdString(std::string(::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()) +
                                                "." + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    QTemporaryDir folder;
    if (!folder.isValid()) return false;
    const QString program = folder.filePath("test-program");
    if (!QFile::copy(QStringLiteral("/proc/self/exe"), program)) return false;
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                             QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    // setpriv makes a runtime folder impossible to prepare for nobody here, so
    // the program gets a fresh one under /tmp that nobody creates itself.
    run.start(QStringLiteral("setpriv"),
              {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
               QStringLiteral("env"), QStringLiteral("HOME=/tmp"), QStringLiteral("XDG_RUNTIME_DIR="),
               QStringLiteral("XDG_CONFIG_HOME=/tmp"), QStringLiteral("QT_QPA_PLATFORM=offscreen"), program,
               QStringLiteral("--gtest_filter=") + test});
    if (!run.waitForFinished(60000)) return false;
    const QByteArray output = run.readAll();
    const bool passed = run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                        output.contains("[  PASSED  ] 1 test") && !output.contains("SKIPPED");
    if (!passed) ADD_FAILURE() << "as nobody:\n" << output.toStdString();
    return passed;
}

inline bool RunningAsSuperuser() { return ::geteuid() == 0; }

}  // namespace quandrelo::testing
