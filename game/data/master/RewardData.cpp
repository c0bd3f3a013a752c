/*
 * Draws a reward's id and count at random and picks the one sprite that can stand for it. Icon()
 * branches on the reward type and hands the candidate ids to helpers that look up the table rows.
 * A helper that finds no row, or no single picture, gives nullopt, so callers must cope with a
 * reward without an icon.
 */
#include "game/data/master/RewardData.h"

#include "game/core/UtilRandom.h"
#include "game/data/master/EventGoodsOds.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/GoodsOds.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/SeedOds.h"

namespace LocalApplication {

namespace {

template <class T>
std::optional<SpriteName> RowIcon(int id) {
    const T* row = T::GetData(id);
    return row != nullptr ? row->ItemIcon() : std::nullopt;
}

template <class T>
std::optional<SpriteName> SingleRowIcon(const std::vector<int>& ids) {
    // Several candidates have no common picture, and front() on an empty list would be undefined,
    // so exactly one id passes.
    if (ids.size() != 1) return std::nullopt;
    return RowIcon<T>(ids.front());
}

std::optional<SpriteName> KindIcon(const std::vector<int>& ids) {
    if (ids.size() != 1) return std::nullopt;
    const FlowerKindOds* kind = FlowerKindOds::GetData(ids.front());
    if (kind == nullptr) return std::nullopt;
    // The variation at the kind's First() index stands for the whole kind; it may be missing,
    // hence the null check.
    const FlowerVariationOds* first = (*kind)[kind->First()];
    return first != nullptr ? first->ItemIcon() : std::nullopt;
}

// Several variations share a picture only when they are colours of one kind;
// the card then shows the most probable of them.
std::optional<SpriteName> VariationIcon(const std::vector<int>& ids) {
    const FlowerVariationOds* best = nullptr;
    for (int id : ids) {
        const FlowerVariationOds* row = FlowerVariationOds::GetData(id);
        if (row == nullptr) continue;
        if (best != nullptr && best->FlowerId() != row->FlowerId()) return std::nullopt;
        // On equal probability the later id wins: with 30, 50 and 50 the third row is shown.
        if (best == nullptr || row->Probability() >= best->Probability()) best = row;
    }
    return best != nullptr ? best->ItemIcon() : std::nullopt;
}

}  // namespace

int RewardData::RewardId() const { return Util::RandomChoice(rewardIds); }

int RewardData::RewardNum() const { return Util::RandomInt(rewardMin, rewardMax); }

std::optional<SpriteName> RewardData::Icon() const {
    switch (rewardType) {
    case RewardType::Gold: return SpriteName{"", "money_gold"};
    case RewardType::Silver: return SpriteName{"", "money_silver"};
    case RewardType::Seed:
        // Several seeds share one generic picture; an empty list goes on to SingleRowIcon and ends
        // as nullopt.
        if (rewardIds.size() > 1) return SpriteName{"", "icon_4color"};
        return SingleRowIcon<SeedOds>(rewardIds);
    case RewardType::Goods: return SingleRowIcon<GoodsOds>(rewardIds);
    case RewardType::EventGoods: return SingleRowIcon<EventGoodsOds>(rewardIds);
    case RewardType::Item:
        // Unlike goods, items show the first candidate even when there are more.
        if (rewardIds.empty()) return std::nullopt;
        return RowIcon<ItemOds>(rewardIds.front());
    case RewardType::FlowerKind: return KindIcon(rewardIds);
    case RewardType::FlowerVariation: return VariationIcon(rewardIds);
    case RewardType::None: break;
    }
    return std::nullopt;
}

}  // namespace LocalApplication
