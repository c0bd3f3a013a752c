#pragma once
// An arrangement theme: when it is in force (a date, a week of a month or a
// set of months), the creature kinds and hole layouts it offers and the score
// thresholds of its stars. Flowers score points per theme id.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/LocalizationHash.h"
#include "game/data/master/DateCondition.h"
#include "game/data/master/OdsBase.h"
#include "game/data/master/WeekCondition.h"

namespace LocalApplication {

class ArrangementThemeOds : public OdsBase<ArrangementThemeOds> {
public:
    static constexpr int LuckyFlowerPoint = 100;
    // The layouts a theme without its own list offers.
    static constexpr int defaultHoleFrom = 11;
    static constexpr int defaultHoleTo = 34;

    LocalizationHash Name() const { return nameHash; }
    const std::string& JpName() const { return jpName; }
    const std::vector<int>& Months() const { return months; }
    const DateCondition& Date() const { return dateCondition; }
    const WeekCondition& Week() const { return weekCondition; }
    const std::vector<int>& Hedgehogs() const { return hedgehogs; }
    const std::vector<int>& StarPoints() const { return starPoints; }

    // A month theme is neither a date nor a week theme; a date or week month
    // of 0 is neither either, so such a theme is never chosen.
    bool IsMonthTheme() const { return dateCondition.month < 0 && weekCondition.month < 0; }
    bool ContainsMonth(int month) const {
        return months.empty() || std::find(months.begin(), months.end(), month) != months.end();
    }
    bool ContainsHedgehog(int kind) const {
        return hedgehogs.empty() || std::find(hedgehogs.begin(), hedgehogs.end(), kind) != hedgehogs.end();
    }
    std::vector<int> Holes() const {
        if (!holes.empty()) return holes;
        std::vector<int> all;
        for (int id = defaultHoleFrom; id <= defaultHoleTo; ++id) all.push_back(id);
        return all;
    }
    const std::vector<int>& OwnHoles() const { return holes; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("nameHash", self.nameHash);
        v("jpName", self.jpName);
        v("months", self.months);
        v("dateCondition", self.dateCondition);
        v("weekCondition", self.weekCondition);
        v("hedgehogs", self.hedgehogs);
        v("holes", self.holes);
        v("starPoints", self.starPoints);
    }

private:
    LocalizationHash nameHash;
    std::string jpName;
    std::vector<int> months;
    DateCondition dateCondition;
    WeekCondition weekCondition;
    std::vector<int> hedgehogs;
    std::vector<int> holes;
    std::vector<int> starPoints;
};

}  // namespace LocalApplication
