/*
 * Picks the rarity weights for a hole count out of a standalone asset fetched through
 * StandaloneAsset.
 */
#include "game/data/master/FlowerRarity.h"

#include "game/data/master/OdsReader.h"
#include "game/data/master/StandaloneAsset.h"

namespace LocalApplication {

const FlowerRarity* FlowerRarity::instance() {
    return StandaloneAsset<FlowerRarity>::Get(fileName, &OdsReader::ReadFlowerRarity);
}

std::span<const int> FlowerRarity::GetRarityWeights(int holeCount) {
    if (holeCount < 1 || holeCount > arrayCount) return {};
    const auto* rarity = instance();
    if (rarity == nullptr) return {};
    // Count 1 reads slot 0 and 12 reads slot 11. The span only borrows the asset's vector.
    return rarity->weights[static_cast<std::size_t>(holeCount - 1)];
}

}  // namespace LocalApplication
