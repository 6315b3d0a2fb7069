// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quandrelo {

// The folder the running program lives in, always ending in "/": every file
// name the program builds starts with it.
QString ProgramFolder();

// `folder` with exactly one trailing "/" (the root folder already has it).
QString WithTrailingSlash(const QString& folder);

}  // namespace quandrelo
