#pragma once
// Navigation areas are numbered 0..15, and an area mask has bit n set for
// area n. Each polygon carries its area's bit as its flags, so a mask is
// directly the include flags of a query filter. Detour's polygon flags are
// 16 bits wide, hence the sixteen areas.
#include <cstdint>

namespace engine {

namespace NavAreas {

inline constexpr int Count = 16;
inline constexpr int AllAreas = -1;

inline constexpr bool IsValidArea(int area) { return area >= 0 && area < Count; }

inline constexpr std::uint16_t FlagOf(int area) {
    return IsValidArea(area) ? static_cast<std::uint16_t>(1u << area) : 0;
}

inline constexpr std::uint16_t FilterFlags(int areaMask) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(areaMask) & 0xffffu);
}

}  // namespace NavAreas

}  // namespace engine
