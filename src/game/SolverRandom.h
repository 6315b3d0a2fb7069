#pragma once

#include <cstdint>

namespace quandrelo {

// The search's own generator (SplitMix64), the same on every standard library,
// so a seed gives the same line everywhere.
class SolverRandom {
public:
    explicit SolverRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t value = state_ += 0x9E3779B97F4A7C15ull;
        value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
        value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
        return value ^ (value >> 31);
    }

    // A whole number in [0, bound), bound > 0.
    uint32_t Below(uint32_t bound) { return static_cast<uint32_t>(((Next() >> 32) * bound) >> 32); }

private:
    uint64_t state_;
};

}  // namespace quandrelo
