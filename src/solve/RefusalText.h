// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "game/Refusal.h"

namespace quandrelo::solve {

// Why a board code or a game record was refused, as the analyser says it
// (in English, as the game's own windows do with no translation); empty when
// nothing was refused.
std::string RefusalText(const Refusal& refusal);

}  // namespace quandrelo::solve
