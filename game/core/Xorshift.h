#pragma once
// xorshift128: one object is one independent sequence, and its four words are
// its whole identity (equal words give equal outputs from then on).
#include <cstdint>

namespace LocalApplication {

class Xorshift {
public:
    // Oldest to newest word; w is also the last output.
    std::uint32_t x = 0;
    std::uint32_t y = 0;
    std::uint32_t z = 0;
    std::uint32_t w = 0;

    // Seeded from the current UTC time in 100 ns ticks since 0001-01-01.
    Xorshift();
    explicit Xorshift(std::uint64_t seed) { SetSeed(seed); }
    Xorshift(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w) {
        SetSeed(x, y, z, w);
    }

    void SetSeed(std::uint64_t seed);
    void SetSeed(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w);

    std::uint32_t NextUInt();
    // Both ends included; min == max takes no step.
    std::int32_t NextInt(std::int32_t min, std::int32_t max);
    std::int32_t NextInt(std::int32_t max) { return NextInt(0, max); }
    // max itself comes out for the 128 largest outputs.
    float NextFloat(float max);
    float NextFloat(float min, float max);

private:
    float NextUnit();
};

}  // namespace LocalApplication
