#pragma once
// A season of the year, or all year. Flowers, seeds, goods and decorations
// belong to one; the title art and seed prices follow the season of the game
// clock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace LocalApplication {

struct Season {
    static constexpr std::uint8_t allYear = 0, spring = 1, summer = 2, autumn = 3, winter = 4;

    static const Season AllYear;
    static const Season Spring;
    static const Season Summer;
    static const Season Autumn;
    static const Season Winter;

    std::uint8_t data = 0;

    constexpr Season() = default;
    constexpr explicit Season(std::uint8_t season) : data(season) {}

    friend constexpr bool operator==(Season a, Season b) { return a.data == b.data; }
    constexpr bool Equals(Season other) const { return data == other.data; }
    constexpr int GetHashCode() const { return data; }

    // The Japanese word; any unnamed byte reads as all year.
    std::string ToString() const;
    // Also the asset name of the season's title art.
    std::string ToEnglish() const;

    // Spring until the opening tutorial is finished; afterwards the season of
    // the game clock's local month.
    static Season GetRealSeason();

    static const std::array<Season, 5> seasonList;
};

inline constexpr Season Season::AllYear{Season::allYear};
inline constexpr Season Season::Spring{Season::spring};
inline constexpr Season Season::Summer{Season::summer};
inline constexpr Season Season::Autumn{Season::autumn};
inline constexpr Season Season::Winter{Season::winter};
inline constexpr std::array<Season, 5> Season::seasonList{Season::AllYear, Season::Spring, Season::Summer,
                                                          Season::Autumn, Season::Winter};

}  // namespace LocalApplication

template <>
struct std::hash<LocalApplication::Season> {
    std::size_t operator()(LocalApplication::Season s) const noexcept { return s.data; }
};
