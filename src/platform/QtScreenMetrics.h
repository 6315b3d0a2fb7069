#pragma once

#include "game/Ports.h"

namespace quandrelo {

class QtScreenMetrics final : public ScreenMetrics {
public:
    int ScreenWidthPixels() const override;
};

}  // namespace quandrelo
