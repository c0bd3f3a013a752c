#pragma once
// A reward as the tables give it: what, which candidates, how many, and the
// silver paid instead when the item is already at its maximum.
#include <optional>
#include <vector>

#include "game/data/master/SpriteName.h"

namespace LocalApplication {

enum class RewardType : int {
    None = -1,
    Gold = 0,
    Silver = 1,
    Seed = 2,
    Goods = 3,
    Item = 4,
    FlowerKind = 5,
    EventGoods = 6,
    FlowerVariation = 7,
};

struct RewardData {
    RewardType rewardType = RewardType::None;
    std::vector<int> rewardIds;
    int rewardMin = 0;
    int rewardMax = 0;
    int silver = 0;

    RewardType Type() const { return rewardType; }
    int Silver() const { return silver; }
    // Drawn anew on every call: one of the candidate ids (0 without any) and
    // a count from rewardMin to rewardMax inclusive.
    int RewardId() const;
    int RewardNum() const;
    // The sprite that stands for the reward on cards and in lists; nullopt
    // when the reward has no single picture.
    std::optional<SpriteName> Icon() const;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("rewardType", self.rewardType);
        v("rewardIds", self.rewardIds);
        v("rewardMin", self.rewardMin);
        v("rewardMax", self.rewardMax);
        v("silver", self.silver);
    }
};

}  // namespace LocalApplication
