/*
 * Counts the items of each season, caps the counts and builds every share from the season's own
 * count and the sum of the others; a second function turns a share into text.
 */
#include "game/garden/layout/SeasonShares.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace LocalApplication::SeasonShares {

SeasonPercents Compute(Season ground, std::span<const Season> items) {
    std::array<int, 5> counts{};
    for (Season s : items) {
        // The season's value is the index into counts, so this check also keeps other values from
        // writing outside the array.
        if (s.data >= Season::spring && s.data <= Season::winter) ++counts[s.data];
    }
    int total = 0;
    for (int& c : counts) {
        // Capped before the sum: eight spring items also weigh on the other seasons as six.
        c = std::min(c, CountCap);
        total += c;
    }
    SeasonPercents percents;
    for (Season s : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter}) {
        const float base = ground == Season::AllYear ? AllYearBase : (s == ground ? OwnSeasonBase : OtherSeasonBase);
        const int own = counts[s.data];
        // In this order, in single precision, as the wheel has always shown.
        float percent = base + PerOwnItem * static_cast<float>(own);
        // Spring ground, two spring items and one summer item: spring 40 + 10 - 1.67 = 48.33,
        // summer 20 + 5 - 3.33 = 21.67, autumn and winter 20 - 5 = 15.
        percent = percent + PerOtherItem * static_cast<float>(total - own);
        percents[s] = percent;
    }
    return percents;
}

std::string PercentText(float percent, const engine::CultureInfo& culture) {
    // 41.6667 becomes 416.667, rounds to 417 and gives 41.7; 24.98 gives 25, shown without a
    // decimal.
    double rounded = std::round(static_cast<double>(percent) * 10.0) / 10.0;
    if (rounded == 0.0) rounded = 0.0;  // no "-0%"
    const int decimals = rounded == std::trunc(rounded) ? 0 : 1;
    return culture.FormatNumber(rounded, decimals) + culture.PercentSymbol();
}

}  // namespace LocalApplication::SeasonShares
