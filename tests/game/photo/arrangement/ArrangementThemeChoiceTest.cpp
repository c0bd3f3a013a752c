// Which theme the calendar gives: a date theme in its week (across New Year
// too), a week theme in its week of the month, month themes, the themes that
// are none of these, the leap-day theme and a table with nothing for the day.
#include "game/photo/arrangement/ArrangementThemeChoice.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/master/MasterTablesFixture.h"

namespace LocalApplication {
namespace {

using engine::DateTime;
using nlohmann::json;

json Theme(int id, std::vector<int> months, json date, json week) {
    return {{"id", id},       {"nameText", "テーマ"}, {"jpName", "テーマ"}, {"months", months},
            {"dateCondition", date}, {"weekCondition", week}, {"hedgehogs", json::array()},
            {"holes", json::array()}, {"starPoints", {100, 200}}};
}
json Date(int month, int day) { return {{"month", month}, {"day", day}}; }
json Week(int month, int week) { return {{"month", month}, {"week", week}}; }
const json kNoDate = Date(-1, 0);
const json kNoWeek = Week(-1, 0);

std::vector<int> Ids(const ArrangementThemeChoice::Themes& themes) {
    std::vector<int> ids;
    for (const auto* theme : themes) ids.push_back(theme->Id());
    return ids;
}

class ArrangementThemeChoiceTest : public Testing::MasterTablesTest {
protected:
    void Serve(json rows) { Testing::ServeTables({{"arrangementThemes", std::move(rows)}}); }
    std::vector<int> On(int y, int m, int d) {
        return Ids(ArrangementThemeChoice::Matches(ArrangementThemeOds::GetDataList(), DateTime(y, m, d)));
    }
};

// New Year's theme, a Children's week theme (second week of May), a winter
// month theme, a theme for every month and one that is nothing at all.
json Calendar() {
    return json::array({Theme(1, {12, 1, 2}, kNoDate, kNoWeek), Theme(2, {}, kNoDate, kNoWeek),
                        Theme(3, {}, Date(1, 1), kNoWeek), Theme(4, {}, kNoDate, Week(5, 2)),
                        Theme(5, {}, Date(0, 1), Week(0, 1))});
}

TEST_F(ArrangementThemeChoiceTest, TheFirstKindOfThemeInForceWins) {
    Serve(Calendar());
    struct Case {
        int y, m, d;
        std::vector<int> themes;
        const char* why;
    };
    const Case cases[] = {
        // 30 December 2024 and 1 January 2025 share the week code 2024053.
        {2024, 12, 30, {3}, "1 January's week begins in December"},
        {2025, 1, 1, {3}, "the day itself"},
        {2025, 1, 5, {3}, "the Sunday ending that week"},
        {2025, 1, 6, {1, 2}, "the next week: the month themes"},
        // 2025: the Mondays 5 and 12 May.
        {2025, 5, 12, {4}, "Monday 12 May starts the second week"},
        {2025, 5, 18, {4}, "its Sunday"},
        {2025, 5, 11, {2}, "Monday 5 May: the first week"},
        {2025, 5, 19, {2}, "Monday 19 May: the third week"},
        // 2026: Monday 11 May; Thursday 14 May belongs to it.
        {2026, 5, 14, {4}, "a Thursday in the week of Monday 11 May"},
        {2026, 5, 8, {2}, "Friday 8 May: the week of Monday 4 May"},
        {2025, 7, 1, {2}, "summer: only the every-month theme"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(On(c.y, c.m, c.d), c.themes) << c.y << "-" << c.m << "-" << c.d << ": " << c.why;
}

TEST_F(ArrangementThemeChoiceTest, WithNothingForTheDayAMonthThemeOfAnyMonthElseAnyTheme) {
    // Only a spring theme and one of 0 months: in July the spring theme.
    Serve(json::array({Theme(1, {3, 4, 5}, kNoDate, kNoWeek), Theme(5, {}, Date(0, 1), Week(0, 1))}));
    EXPECT_EQ(On(2025, 7, 1), std::vector<int>{1});
    // No month theme at all: every theme, the one of 0 months too.
    Serve(json::array({Theme(3, {}, Date(1, 1), kNoWeek), Theme(5, {}, Date(0, 1), Week(0, 1))}));
    EXPECT_EQ(On(2025, 7, 1), (std::vector<int>{3, 5}));
}

TEST_F(ArrangementThemeChoiceTest, ALeapDayThemeIsThe28thInOtherYears) {
    Serve(json::array({Theme(1, {}, kNoDate, kNoWeek), Theme(6, {}, Date(2, 29), kNoWeek)}));
    // 2025: Monday 24 February starts the week of the 28th.
    EXPECT_EQ(On(2025, 2, 24), std::vector<int>{6});
    EXPECT_EQ(On(2025, 3, 2), std::vector<int>{6});
    EXPECT_EQ(On(2025, 3, 3), std::vector<int>{1});
    // 2024 has its own 29th: Monday 26 February to Sunday 3 March.
    EXPECT_EQ(On(2024, 3, 3), std::vector<int>{6});
    EXPECT_EQ(On(2024, 2, 25), std::vector<int>{1});
}

TEST_F(ArrangementThemeChoiceTest, TheDrawIsAmongTheMatches) {
    Serve(Calendar());
    Xorshift random(7);
    for (int i = 0; i < 20; ++i) {
        const ArrangementThemeOds* theme =
            ArrangementThemeChoice::Choose(ArrangementThemeOds::GetDataList(), DateTime(2025, 7, 1), random);
        ASSERT_NE(theme, nullptr);
        EXPECT_EQ(theme->Id(), 2);
    }
    Serve(json::array());
    EXPECT_EQ(ArrangementThemeChoice::Choose(ArrangementThemeOds::GetDataList(), DateTime(2025, 7, 1), random), nullptr);
}

}  // namespace
}  // namespace LocalApplication
