#pragma once
// One day of a stamp card: which day it is and what it gives.
#include <optional>

#include "game/data/master/RewardData.h"
#include "game/data/master/SpriteName.h"

namespace LocalApplication {

class ILoginBonusOds {
public:
    virtual ~ILoginBonusOds() = default;
    // 1-based.
    virtual int Day() const = 0;
    virtual const RewardData& Reward() const = 0;
    bool HaveReward() const { return Reward().rewardType != RewardType::None; }
    // The reward's picture; none for a day without a reward.
    std::optional<SpriteName> Icon() const { return HaveReward() ? Reward().Icon() : std::nullopt; }
};

}  // namespace LocalApplication
