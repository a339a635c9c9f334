#pragma once

#include <cstdint>

namespace eng {

/// The 48-bit linear congruential generator of lrand48, with a state of its own.
class Random {
public:
    explicit Random(std::uint32_t seedValue = 0) { seed(seedValue); }

    void seed(std::uint32_t value) { state_ = (std::uint64_t{value} << 16) | 0x330E; }
    /// 0 to 2^31 - 1.
    int next() {
        state_ = (state_ * 0x5DEECE66D + 0xB) & 0xFFFFFFFFFFFF;
        return static_cast<int>(state_ >> 17);
    }
    /// 0 to count - 1; 0 when count is not positive.
    int below(int count) { return count > 0 ? next() % count : 0; }
    /// From 0 up to, but not including, 1.
    float unit() { return static_cast<float>(next() >> 7) / (1 << 24); }
    float between(float least, float most) { return least + (most - least) * unit(); }

private:
    std::uint64_t state_ = 0;
};

/// The game's generator, seeded by the platform. The engine's own effects do not draw from it.
Random& random();

} // namespace eng
