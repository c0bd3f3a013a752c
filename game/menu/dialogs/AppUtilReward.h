#pragma once
// AppUtil: granting a table reward. The count and the id are drawn anew on
// every call; the save changes at once. An item already held at its maximum
// pays the reward's silver instead. A reward naming no row grants nothing.
#include <memory>
#include <string>

#include "game/core/ILocalizable.h"
#include "game/data/master/IItemOds.h"
#include "game/data/master/RewardData.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication::AppUtil {

inline constexpr const char* kPetalUnit = "枚";
inline constexpr const char* kItemUnit = "個";
inline constexpr const char* kGoldName = "金の花びら";
inline constexpr const char* kSilverName = "銀の花びら";
// An icon's size is its sprite's world extent times these.
inline constexpr float kPetalIconScale = 130.0f;
inline constexpr float kItemIconScale = 80.0f;

// True when the reward was granted as described; false when silver was paid
// instead, the type is None or the reward names no row. On return rewardNum
// is the count to announce, unitName the counter word and itemName the
// localized name (null with no unit for nothing granted); ib, when given,
// holds the icon sprite and its size.
bool SetReward(const RewardData& reward, int& rewardNum, std::string& unitName,
               std::shared_ptr<ILocalizable>& itemName, ImageBuilder* ib);

// The item part of SetReward for a known row.
bool SetRewardItem(const IItemOds& item, int& rewardNum, std::string& unitName,
                   std::shared_ptr<ILocalizable>& itemName, int silver, ImageBuilder* ib);

}  // namespace LocalApplication::AppUtil
