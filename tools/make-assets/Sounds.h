// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct NamedSound {
    std::string fileName;  // e.g. "block.wav"
    std::vector<int16_t> samples;
};

// The nine sounds of the default set, one per sound event.
std::vector<NamedSound> DefaultSounds();

}  // namespace assets
