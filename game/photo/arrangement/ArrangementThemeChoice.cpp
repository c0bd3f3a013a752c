/*
 * Picks the arrangement theme for a game day by running the theme table through ever looser tests
 * until one leaves something, then drawing from what is left. ChooseNow supplies the table and the
 * day, Choose does the draw, and Matches holds the order of the tests. Date tests compare week
 * codes rather than dates, so a dated theme counts for the whole week around it.
 */
#include "game/photo/arrangement/ArrangementThemeChoice.h"

#include <optional>

#include "game/core/TimeUtil.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/save/DailyData.h"
#include "game/data/save/WeeklyData.h"

namespace LocalApplication {
namespace {

// The theme's date in `year`; a 29 February stands for 28 February in the
// years without it, so a leap-day theme still comes round every year.
std::optional<engine::DateTime> DateIn(const ArrangementThemeOds& theme, int year) {
    const int month = theme.Date().month;
    int day = theme.Date().day;
    if (month == 2 && day == 29 && !engine::DateTime::IsLeapYear(year)) day = 28;
    return engine::DateTime::TryCreate(year, month, day);
}

bool SameWeek(const ArrangementThemeOds& theme, int year, int week) {
    // IsDateMatch also passes year - 1 and year + 1, which can step outside the years 1 to 9999.
    if (year < 1 || year > 9999) return false;
    const auto date = DateIn(theme, year);
    return date && Save::WeeklyData::GetWeek(*date) == week;
}

// Keeps the table's order and drops null entries, so the tests can take a reference.
template <typename Test>
ArrangementThemeChoice::Themes Filter(std::span<const ArrangementThemeOds* const> themes, Test test) {
    ArrangementThemeChoice::Themes found;
    for (const ArrangementThemeOds* theme : themes)
        if (theme && test(*theme)) found.push_back(theme);
    return found;
}

}  // namespace

bool ArrangementThemeChoice::IsDateMatch(const ArrangementThemeOds& theme, engine::DateTime day) {
    if (!theme.Date().InForce()) return false;
    const int week = Save::WeeklyData::GetWeek(day);
    const int year = day.Year();
    if (SameWeek(theme, year, week)) return true;
    // The code holds its year above the last three digits: 2020053 / 1000 is 2020. If 31 December
    // 2020 has that code, a 1 January theme fails in 2020 but is tried again as 1 January 2021.
    const int weekYear = week / 1000;
    if (weekYear == year) return SameWeek(theme, year + 1, week);
    // A day in early January can carry last year's code, so a late December theme has to be dated
    // in the year before.
    if (year - weekYear == 1) return SameWeek(theme, year - 1, week);
    return false;
}

bool ArrangementThemeChoice::IsWeekMatch(const ArrangementThemeOds& theme, engine::DateTime day) {
    if (theme.Week().month < 1) return false;
    engine::DateTime monday = day.Date();
    while (monday.DayOfWeek() != engine::DayOfWeek::Monday) monday = monday.AddDays(-1);
    // The month is the Monday's, not the day's: Wednesday 2 April 2025 goes back to Monday 31
    // March, and (31 - 1) / 7 + 1 makes it week 5 of March.
    return monday.Month() == theme.Week().month && (monday.Day() - 1) / 7 + 1 == theme.Week().week;
}

ArrangementThemeChoice::Themes ArrangementThemeChoice::Matches(std::span<const ArrangementThemeOds* const> themes,
                                                               engine::DateTime day) {
    Themes found = Filter(themes, [&](const ArrangementThemeOds& t) { return IsDateMatch(t, day); });
    if (found.empty()) found = Filter(themes, [&](const ArrangementThemeOds& t) { return IsWeekMatch(t, day); });
    if (found.empty())
        found = Filter(themes, [&](const ArrangementThemeOds& t) { return t.IsMonthTheme() && t.ContainsMonth(day.Month()); });
    if (found.empty()) found = Filter(themes, [](const ArrangementThemeOds& t) { return t.IsMonthTheme(); });
    if (found.empty()) found = Filter(themes, [](const ArrangementThemeOds&) { return true; });
    return found;
}

const ArrangementThemeOds* ArrangementThemeChoice::Choose(std::span<const ArrangementThemeOds* const> themes,
                                                          engine::DateTime day, Xorshift& random) {
    return Util::RandomChoice(random, Matches(themes, day));
}

const ArrangementThemeOds* ArrangementThemeChoice::ChooseNow() {
    const std::vector<const ArrangementThemeOds*> themes = ArrangementThemeOds::GetDataList();
    const engine::DateTime day = Save::DailyData::GameDay(TimeUtil::GetCurrentTime(true));
    return Choose(themes, day, Util::GetRandom(0));
}

}  // namespace LocalApplication
