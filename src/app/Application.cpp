// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Application.h"

#include <QApplication>

#include "app/Program.h"
#include "platform/PlayerDataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/Translations.h"

namespace quandrelo {

// Translations go in before the program is built, so the program's texts made afterward can use
// them, and the exit code is whatever the event loop returns.
int RunQuandrelo(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString appPath = ProgramFolder();
    InstallTranslations(appPath);
    Program program(ChooseProgramFolders(appPath, PerUserDataFolder()));
    program.Start();
    return QApplication::exec();
}

}  // namespace quandrelo
