// The stage's season shares, read from the scenery and the goods standing
// in the scene now. They live here, beside the arithmetic, because the walk
// needs the scenery's types, which stand above the scene base.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/UtilRandom.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/layout/SeasonShares.h"
#include "game/garden/scenery/Background.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/scenery/GardenParts.h"
#include "game/garden/scenery/RoomParts.h"
#include "game/garden/scenery/RoomWall.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {
namespace {

// Adds one entry per active, enabled part. Repeats are kept on purpose, so three spring parts give
// three Spring entries.
template <class T>
void AddLive(const std::vector<T*>& parts, std::vector<Season>& items) {
    for (T* part : parts) {
        if (part->isActiveAndEnabled()) items.push_back(part->Season());
    }
}

}  // namespace

// Gathers one ground season and a list of item seasons, then leaves the arithmetic to
// SeasonShares. The ground stays AllYear when there is no scenery or it has no Background.
// Outdoors the items are goods and garden parts; in a room they are the wall and room parts, and
// goods do not count.
SeasonPercents HedgehogScene::GetSeasonPercents() {
    engine::GameObject* scenery = engine::GameObject::FindWithTag(GardenBackground::kTag);
    Season ground = Season::AllYear;
    if (scenery) {
        if (auto* background = scenery->GetComponentInChildren<Background>()) ground = background->Season();
    }
    std::vector<Season> items;
    if (!isRoomScene()) {
        for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(GoodsPlace::kTag)) {
            auto* place = go->GetComponent<IGoodsPlace>();
            // A place may stand empty, so both the place and its goods can be null here.
            IGoods* goods = place ? place->goods() : nullptr;
            if (goods && goods->isActiveAndEnabled()) items.push_back(goods->Season());
        }
        if (scenery) AddLive(scenery->GetComponentsInChildren<GardenParts>(), items);
    } else if (scenery) {
        auto* wall = scenery->GetComponentInChildren<RoomWall>();
        if (wall && wall->isActiveAndEnabled()) items.push_back(wall->Season());
        AddLive(scenery->GetComponentsInChildren<RoomParts>(), items);
    }
    return SeasonShares::Compute(ground, items);
}

// Weights line up by index with Season::seasonList, which therefore must not exceed five entries.
// Missing or empty candidates admit every season; otherwise a season outside them keeps weight 0,
// as does one without a share.
std::array<std::int32_t, 5> HedgehogScene::CharaSeasonWeights(const SeasonPercents& percents,
                                                               const std::optional<std::vector<Season>>& candidates) {
    const bool anySeason = !candidates || candidates->empty();
    std::array<std::int32_t, 5> weights{};
    for (std::size_t i = 0; i < Season::seasonList.size(); ++i) {
        const Season s = Season::seasonList[i];
        if (!anySeason && std::find(candidates->begin(), candidates->end(), s) == candidates->end()) continue;
        const auto found = percents.find(s);
        if (found == percents.end()) continue;
        // Halves to even, in the default rounding mode.
        weights[i] = static_cast<std::int32_t>(std::nearbyint(found->second * 10.0f));
    }
    return weights;
}

// Draws by the shares of this moment. With only Spring as candidate, every other weight is 0.
Season HedgehogScene::GenerateCharaSeason(const std::optional<std::vector<Season>>& candidates) {
    const std::array<std::int32_t, 5> weights = CharaSeasonWeights(GetSeasonPercents(), candidates);
    return Util::WeightedChoice(std::span<const std::int32_t>(weights), Season::seasonList, Season::AllYear);
}

}  // namespace LocalApplication
