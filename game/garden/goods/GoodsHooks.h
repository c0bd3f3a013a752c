#pragma once
// What the goods ask of the areas above them: whether the garden is choosing
// a creature (taps on goods are ignored then), and the reward granting of the
// shared windows that event goods use when a visit is collected. The
// defaults choose nothing and grant nothing; the garden's and the menu's
// installs fill them.
#include <functional>
#include <memory>
#include <string>

#include "game/core/ILocalizable.h"
#include "game/data/master/RewardData.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication {

class GoodsHooks {
public:
    // The garden waits for the player to pick a creature.
    static inline std::function<bool()> isCharaSelecting;
    // Grants one reward (the same contract as the shared reward window's
    // SetReward): true when granted as described, false when silver was paid
    // instead or nothing was granted; fills the count, the counter word, the
    // name and, when given, the icon.
    static inline std::function<bool(const RewardData& reward, int& rewardNum, std::string& unitName,
                                     std::shared_ptr<ILocalizable>& itemName, ImageBuilder* ib)>
        setReward;

    static bool CharaSelecting() { return isCharaSelecting && isCharaSelecting(); }
};

}  // namespace LocalApplication
