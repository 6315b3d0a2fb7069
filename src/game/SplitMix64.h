// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quandrelo {

// The generator that fills boards from their codes. Its output is fixed by
// this file alone, on every machine, compiler and standard library, now and in
// later versions: a code must always give the same board. Never replace it by
// a <random> engine or distribution, whose outputs differ between libraries.
//
// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number
// generators", 2014): the state advances by a fixed odd constant and each
// output is the state put through a 64-bit finaliser.
class SplitMix64 {
public:
    explicit constexpr SplitMix64(uint64_t seed) : state_(seed) {}

    constexpr uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        return Mix(state_);
    }

    // A whole number in [0, bound): the high 32 bits of the next output,
    // scaled by multiplication (bias below 2^-32 for the bounds used here).
    constexpr uint32_t Below(uint32_t bound) {
        return static_cast<uint32_t>(((Next() >> 32) * static_cast<uint64_t>(bound)) >> 32);
    }

    // The finaliser alone: spreads every bit of `value` over the whole result.
    static constexpr uint64_t Mix(uint64_t value) {
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
        return value ^ (value >> 31);
    }

private:
    uint64_t state_;
};

}  // namespace quandrelo
