// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include <cstdint>

#include "look/DialogLook.h"

namespace quandrelo {

// What a loaded Plim Set gives the display: its block strip (at least
// 300 x 30), its background and the colour of the board's texts (0x00BBGGRR).
// The built-in pictures and white have already stood in for whatever the set
// lacks.
struct LoadedPlimSet {
    QImage Strip;
    QImage Background;
    int32_t TextColor = kWhiteTextColor;
};

}  // namespace quandrelo
