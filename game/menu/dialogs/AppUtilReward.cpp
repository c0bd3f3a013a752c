/*
 * Turns a reward table entry into a change of the save plus the texts and icon that announce it.
 * SetReward draws the count, pays gold or silver directly, and otherwise finds the item's row and
 * hands it to SetRewardItem, which adds the item or pays silver when it is already full. The
 * results travel back through the reference parameters, and the image builder is optional all the
 * way down.
 */
#include "game/menu/dialogs/AppUtilReward.h"

#include <algorithm>
#include <vector>

#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilRandom.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/MasterSprite.h"

namespace LocalApplication::AppUtil {
namespace {

// The sprite at its world extent times scale; nothing without a builder or
// a sprite.
void SetIcon(ImageBuilder* ib, std::shared_ptr<engine::Sprite> sprite, float scale) {
    if (!ib || !sprite) return;
    // The size follows the sprite's own proportions: an extent of 0.5 by 0.4 at scale 130 gives 65
    // by 52.
    const engine::Vector3 extent = sprite->bounds().size();
    ib->SetSprite(sprite, false);
    ib->SetSize(extent.x * scale, extent.y * scale);
}

// Pays the petals and fills in the announcement. It has no failing case, so SetReward can return
// its result directly.
bool SetCurrency(bool gold, int rewardNum, std::string& unitName, std::shared_ptr<ILocalizable>& itemName,
                 ImageBuilder* ib) {
    SaveDataManager* save = SaveDataManager::Instance();
    // Added in 64 bits: the store clamps at its ceiling.
    if (gold) {
        save->SetGold(static_cast<std::int64_t>(save->GetGold()) + rewardNum, true);
    } else {
        save->SetSilver(static_cast<std::int64_t>(save->GetSilver()) + rewardNum, true);
    }
    unitName = kPetalUnit;
    itemName = Localizable::SetLocalize(gold ? kGoldName : kSilverName);
    SetIcon(ib, ResourceManager::GetSprite(gold ? "money_gold" : "money_silver"), kPetalIconScale);
    return true;
}

// One colour of the kind, drawn by the variations' probabilities.
const FlowerVariationOds* DrawVariation(const FlowerKindOds& kind) {
    // Colours without a row are left out before the draw. With weights 3 and 1 the first colour
    // comes up three times in four; a kind with no rows leaves the list empty, and null is the
    // fallback.
    std::vector<const FlowerVariationOds*> colours;
    for (FlowerColor colour : kind.Colors()) {
        if (const FlowerVariationOds* row = kind[colour]) colours.push_back(row);
    }
    return Util::WeightedChoice(
        colours, [](const FlowerVariationOds* row) { return row->Probability(); },
        static_cast<const FlowerVariationOds*>(nullptr));
}

// The reward's row; null when the id names none (or there is no id), which
// then grants nothing.
const IItemOds* DrawRow(const RewardData& reward) {
    // Tested before RewardId, which needs at least one id to draw from.
    if (reward.rewardIds.empty()) return nullptr;
    // Drawn once and kept, because a second call could pick another id.
    const int id = reward.RewardId();
    switch (reward.rewardType) {
    case RewardType::Seed: return SeedOds::GetData(id);
    case RewardType::Goods: return GoodsOds::GetData(id);
    case RewardType::Item: return ItemOds::GetData(id);
    case RewardType::EventGoods: return EventGoodsOds::GetData(id);
    case RewardType::FlowerKind: {
        const FlowerKindOds* kind = FlowerKindOds::GetData(id);
        return kind ? DrawVariation(*kind) : nullptr;
    }
    case RewardType::FlowerVariation: {
        const FlowerVariationOds* row = FlowerVariationOds::GetData(id);
        // The picture book learns of the bloom even when silver is paid
        // instead of the flower.
        if (row && row->Kind()->IsBloom()) {
            SaveDataManager::Instance()->BlossomFlower(row->FlowerId(), row->Color(), true);
        }
        return row;
    }
    // Gold and silver never get this far, as SetReward pays them first. A type without a table
    // ends here and grants nothing.
    default: return nullptr;
    }
}

}  // namespace

bool SetReward(const RewardData& reward, int& rewardNum, std::string& unitName,
               std::shared_ptr<ILocalizable>& itemName, ImageBuilder* ib) {
    // A reward only ever gives: a forged negative count takes nothing away.
    rewardNum = std::max(0, reward.RewardNum());
    // Cleared first, so variables reused from an earlier reward cannot show its name. When no row
    // is found, the count keeps its drawn value, so a null itemName is the sign that nothing was
    // granted.
    unitName.clear();
    itemName.reset();
    switch (reward.rewardType) {
    case RewardType::Gold: return SetCurrency(true, rewardNum, unitName, itemName, ib);
    case RewardType::Silver: return SetCurrency(false, rewardNum, unitName, itemName, ib);
    default: break;
    }
    const IItemOds* row = DrawRow(reward);
    if (!row) return false;
    return SetRewardItem(*row, rewardNum, unitName, itemName, reward.silver, ib);
}

bool SetRewardItem(const IItemOds& item, int& rewardNum, std::string& unitName,
                   std::shared_ptr<ILocalizable>& itemName, int silver, ImageBuilder* ib) {
    SaveDataManager* save = SaveDataManager::Instance();
    // Set before the test for a full stock, so even when silver is paid the caller gets the item's
    // name, together with the petal unit and the silver amount.
    itemName = Localizable::SetLocalize(item.Name());
    // Full means holding MaxValue already. With a maximum of 99, 99 held and silver 50, the item
    // count stays, 50 silver is added and rewardNum becomes 50.
    if (save->IsHaveItem(item.ItemId(), item.MaxValue())) {
        // A negative amount counts as 0, so this path cannot take silver away.
        silver = std::max(0, silver);
        rewardNum = silver;
        save->SetSilver(static_cast<std::int64_t>(save->GetSilver()) + silver, true);
        unitName = kPetalUnit;
        SetIcon(ib, ResourceManager::GetSprite("money_silver"), kPetalIconScale);
        return false;
    }
    // SetReward has already limited the count; the limit here serves callers that come straight to
    // this function.
    save->AddItem(&item, std::max(0, rewardNum), true);
    unitName = kItemUnit;
    // An item without an icon leaves the builder as it was.
    if (const auto icon = item.ItemIcon()) SetIcon(ib, MasterSprite(*icon), kItemIconScale);
    return true;
}

}  // namespace LocalApplication::AppUtil
