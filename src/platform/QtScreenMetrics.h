// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Ports.h"

namespace quandrelo {

// Reads the primary screen's width from Qt on every call.
class QtScreenMetrics final : public ScreenMetrics {
public:
    int ScreenWidthPixels() const override;
};

}  // namespace quandrelo
