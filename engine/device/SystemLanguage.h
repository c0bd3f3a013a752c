#pragma once
// The device language as the platform reports it. Other covers every
// language the game has no mapping for.
#include <cstdint>

namespace engine {

enum class SystemLanguage : std::uint8_t {
    Unknown,
    Arabic,
    Chinese,  // Chinese with no script or region that says which
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
    Turkish,
    Other,
};

}  // namespace engine
