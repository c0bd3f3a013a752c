/*
 * Works out which slots on a creature's back are free and whether a feed can go there.
 * ValidHoleCounts reduces the layout to the sizes still available, and Fits takes that result, so
 * both must be given the same layout and empty holes.
 */
#include "game/creatures/feeding/FeedFit.h"

#include <algorithm>

#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/HolePositions.h"

namespace LocalApplication::FeedFit {

std::vector<int> ValidHoleCounts(const HolePositions& layout, const std::vector<int>& emptyHoles) {
    std::vector<int> sizes;
    for (int slot : layout.GetAllIndices()) {
        const std::vector<int> holes = layout.GetHoles(slot);
        // all_of is true for an empty range, so a slot without holes would otherwise pass as free.
        if (holes.empty()) continue;
        const bool free = std::all_of(holes.begin(), holes.end(), [&](int hole) {
            return std::find(emptyHoles.begin(), emptyHoles.end(), hole) != emptyHoles.end();
        });
        if (!free) continue;
        const int size = layout.GetHoleSize(slot);
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    return sizes;
}

bool Fits(const IFeedOds* feed, const HolePositions& layout, const std::vector<int>& emptyHoles,
          const std::vector<int>& validHoleCounts) {
    if (feed == nullptr) return false;
    // Seeds are accepted before the size is looked at, so a full back does not stop them.
    if (dynamic_cast<const SeedOds*>(feed) != nullptr) return true;
    if (dynamic_cast<const FlowerVariationOds*>(feed) == nullptr) return false;
    const int size = feed->Size();
    if (size >= HolePositions::WholeBackSize) {
        // Only holes the layout really has count as empty.
        const auto real = std::count_if(emptyHoles.begin(), emptyHoles.end(),
                                        [&](int hole) { return hole >= 0 && hole < layout.Count(); });
        // With 12 holes all 12 must be empty, and a back of 9 never passes. The count assumes each
        // hole is listed once, since a duplicate would count twice.
        return layout.Count() > 9 && real == layout.Count();
    }
    return std::find(validHoleCounts.begin(), validHoleCounts.end(), size) != validHoleCounts.end();
}

}  // namespace LocalApplication::FeedFit
