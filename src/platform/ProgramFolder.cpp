// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace quandrelo {

// Adds "/" only when it is missing, so "/" stays "/" and "/opt/q" becomes "/opt/q/".
QString WithTrailingSlash(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

QString ProgramFolder() { return WithTrailingSlash(QCoreApplication::applicationDirPath()); }

}  // namespace quandrelo
