#pragma once
// The points a flower scores for one arrangement theme.
namespace LocalApplication {

struct ArrangementPoint {
    int id = 0;
    int point = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("id", self.id);
        v("point", self.point);
    }
};

}  // namespace LocalApplication
