#pragma once
// How strongly one seed brings a flower kind.
namespace LocalApplication {

struct LotteryData {
    int seedId = 0;
    int weight = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("seedId", self.seedId);
        v("weight", self.weight);
    }

    int SeedId() const { return seedId; }
    int Weight() const { return weight; }
};

}  // namespace LocalApplication
