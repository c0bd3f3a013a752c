/*
 * Pairs up dishes that hold flowers of equal size, going from left to right. The results are
 * indices into feedIds, not feed ids, with the smaller index first.
 */
#include "game/creatures/feeding/FeedPairs.h"

#include <algorithm>

#include "game/data/master/FlowerVariationOds.h"

namespace LocalApplication::FeedPairs {

const FlowerVariationOds* FlowerOf(int feedId) {
    // Flower ids start at the offset; anything lower is no flower and yields null, which Find
    // skips.
    if (feedId < FlowerVariationOds::itemIdOffset) return nullptr;
    return FlowerVariationOds::GetData(feedId - FlowerVariationOds::itemIdOffset);
}

std::vector<std::pair<int, int>> Find(const std::vector<int>& feedIds) {
    std::vector<const FlowerVariationOds*> flowers;
    flowers.reserve(feedIds.size());
    for (int id : feedIds) flowers.push_back(FlowerOf(id));
    std::vector<bool> paired(flowers.size(), false);
    std::vector<std::pair<int, int>> pairs;
    const int count = static_cast<int>(flowers.size());
    // Each flower takes the nearest free partner after it: sizes 1, 3, 1, 1 give only the pair (0,
    // 2), and dish 3 stays alone.
    for (int i = 0; i + 1 < count; ++i) {
        if (!flowers[i] || paired[i]) continue;
        for (int j = i + 1; j < count; ++j) {
            // A dish already taken by an earlier pair is not free to pair again.
            if (!flowers[j] || paired[j] || flowers[j]->Size() != flowers[i]->Size()) continue;
            pairs.emplace_back(i, j);
            paired[i] = paired[j] = true;
            break;
        }
    }
    return pairs;
}

}  // namespace LocalApplication::FeedPairs
