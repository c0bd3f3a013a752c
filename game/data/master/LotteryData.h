#pragma once
// How strongly one seed brings a flower kind.
namespace LocalApplication {

struct LotteryData {
    int seedId = 0;
    int weight = 0;

    int SeedId() const { return seedId; }
    int Weight() const { return weight; }
};

}  // namespace LocalApplication
