#include "game/menu/dialogs/AppUtilReward.h"

namespace LocalApplication::AppUtil {

bool SetReward(const RewardData&, int& rewardNum, std::string& unitName, std::shared_ptr<ILocalizable>& itemName,
               ImageBuilder*) {
    rewardNum = 0;
    unitName.clear();
    itemName.reset();
    return false;
}

bool SetRewardItem(const IItemOds&, int&, std::string& unitName, std::shared_ptr<ILocalizable>& itemName, int,
                   ImageBuilder*) {
    unitName.clear();
    itemName.reset();
    return false;
}

}  // namespace LocalApplication::AppUtil
