#include "game/core/Xorshift.h"

#include "engine/device/DeviceClock.h"

namespace LocalApplication {

Xorshift::Xorshift() { SetSeed(static_cast<std::uint64_t>(engine::DeviceClock::UtcNow().Ticks())); }

void Xorshift::SetSeed(std::uint64_t seed) {
    x = static_cast<std::uint32_t>(seed);
    y = static_cast<std::uint32_t>(seed >> 32);
    // The low word of the seed rotated left by 16 within 64 bits.
    z = static_cast<std::uint32_t>((seed << 16) | (seed >> 48));
    w = x ^ z;
}

void Xorshift::SetSeed(std::uint32_t x_, std::uint32_t y_, std::uint32_t z_, std::uint32_t w_) {
    x = x_;
    y = y_;
    z = z_;
    w = w_;
}

std::uint32_t Xorshift::NextUInt() {
    std::uint32_t t = x ^ (x << 11);
    t ^= t >> 8;
    const std::uint32_t r = t ^ w ^ (w >> 19);
    x = y;
    y = z;
    z = w;
    w = r;
    return r;
}

std::int32_t Xorshift::NextInt(std::int32_t min, std::int32_t max) {
    if (min == max) return min;
    const std::uint32_t r = NextUInt();
    const std::int64_t n = static_cast<std::int64_t>(max) - min + 1;
    if (n <= 0) return min;  // a reversed range is a caller error; never divide by 0
    const auto offset = static_cast<std::uint32_t>(static_cast<std::int64_t>(r) % n);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(min) + offset);
}

float Xorshift::NextUnit() {
    // Single precision on purpose: the 128 largest outputs round to 2^32.
    const float f = static_cast<float>(NextUInt());
    return f * 2.3283064e-10f;
}

float Xorshift::NextFloat(float max) {
    const float u = NextUnit();
    return u * max;
}

float Xorshift::NextFloat(float min, float max) {
    const float u = NextUnit();
    const float scaled = (max - min) * u;
    return scaled + min;
}

}  // namespace LocalApplication
