// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int kSampleRate = 44100;

// The bytes of a mono 16-bit PCM WAVE file at kSampleRate holding `samples`.
std::vector<char> EncodeWave(const std::vector<int16_t>& samples);

// Writes EncodeWave(samples) to `path`; false when the file cannot be written.
bool WriteWave(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assets
