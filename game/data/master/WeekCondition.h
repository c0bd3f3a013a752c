#pragma once
// The n-th week of a month a week theme belongs to, counted by the day of
// that week's Monday; month 0 or less: no week.
namespace LocalApplication {

struct WeekCondition {
    int month = 0;
    int week = 0;

    bool InForce() const { return month >= 1; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("month", self.month);
        v("week", self.week);
    }
};

}  // namespace LocalApplication
