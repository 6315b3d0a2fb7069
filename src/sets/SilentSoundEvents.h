#pragma once

#include "game/Ports.h"

namespace quandrelo {

// Plays nothing: the game runs silent until sounds are played for real.
class SilentSoundEvents final : public SoundEvents {
public:
    void PlaySoundEvent(std::string_view) override {}
};

}  // namespace quandrelo
