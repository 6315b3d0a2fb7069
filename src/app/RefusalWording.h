// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "game/Refusal.h"

namespace quandrelo {

// Why a board code or a game record was refused, in the player's language;
// empty when nothing was refused.
QString RefusalWording(const Refusal& refusal);

}  // namespace quandrelo
