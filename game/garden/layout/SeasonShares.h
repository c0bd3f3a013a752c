#pragma once
// The arithmetic of a stage's season shares: the ground's season sets the
// bases (all year 25 each; else 40 for its own season and 20 for the
// others), and every item of a season, six at most per season, adds 5 to it
// and takes 1.666667 from each of the others. The four shares sum to 100;
// one may fall below 0 when the others hold many items.
#include <span>
#include <string>

#include "engine/device/CultureInfo.h"
#include "game/core/Season.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication::SeasonShares {

inline constexpr float AllYearBase = 25.0f;
inline constexpr float OwnSeasonBase = 40.0f;
inline constexpr float OtherSeasonBase = 20.0f;
inline constexpr float PerOwnItem = 5.0f;
inline constexpr float PerOtherItem = -1.666667f;
inline constexpr int CountCap = 6;

// Spring to Winter; all-year items count for nothing.
SeasonPercents Compute(Season ground, std::span<const Season> items);

// The wheel's text of a share: at most one decimal, the culture's decimal
// separator, then its percent sign ("41.7%", "41,7%", "-10%").
std::string PercentText(float percent, const engine::CultureInfo& culture = engine::CultureInfo::CurrentCulture());

}  // namespace LocalApplication::SeasonShares
