#pragma once
// Which arrangement theme is in force on a game day: the date themes of that
// day's week first, else the week themes of its week of the month, else the
// month themes of its month. A table with no theme for the day still gives
// one: a month theme of any month, else any theme, so the scene never stands
// without a theme.
#include <span>
#include <vector>

#include "engine/device/DateTime.h"
#include "game/core/Xorshift.h"

namespace LocalApplication {

class ArrangementThemeOds;

class ArrangementThemeChoice {
public:
    using Themes = std::vector<const ArrangementThemeOds*>;

    // The themes the draw is made among for the game day `day`.
    static Themes Matches(std::span<const ArrangementThemeOds* const> themes, engine::DateTime day);
    // One of Matches drawn uniformly; null only for an empty table.
    static const ArrangementThemeOds* Choose(std::span<const ArrangementThemeOds* const> themes,
                                             engine::DateTime day, Xorshift& random);
    // The theme of now's game day from the theme table.
    static const ArrangementThemeOds* ChooseNow();

    // A date theme's day lies in the week of `day` (the week code may belong
    // to the year before or after, around New Year).
    static bool IsDateMatch(const ArrangementThemeOds& theme, engine::DateTime day);
    // A week theme's n-th week of its month is the week of `day`, counted
    // from the Monday that starts it.
    static bool IsWeekMatch(const ArrangementThemeOds& theme, engine::DateTime day);
};

}  // namespace LocalApplication
