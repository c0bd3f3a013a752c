#pragma once
// The day of the year a date theme belongs to; month 0 or less: no date.
namespace LocalApplication {

struct DateCondition {
    int month = 0;
    int day = 0;

    bool InForce() const { return month >= 1; }

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("month", self.month);
        v("day", self.day);
    }
};

}  // namespace LocalApplication
