#pragma once
// Which dish a creature can eat: the slot sizes completely free on its back,
// and whether one feed fits them. Pure rules over the hole layout, so the
// box and its tests share them.
#include <vector>

namespace LocalApplication {

class HolePositions;
class IFeedOds;

namespace FeedFit {

// The distinct sizes of the slots all of whose holes are empty, in the
// layout's slot order (single holes, groups, then the whole back).
std::vector<int> ValidHoleCounts(const HolePositions& layout, const std::vector<int>& emptyHoles);

// A seed always fits; a big tree needs a back of 10 or more holes, all
// empty; any other flower a free slot of its size. No row never fits.
bool Fits(const IFeedOds* feed, const HolePositions& layout, const std::vector<int>& emptyHoles,
          const std::vector<int>& validHoleCounts);

}  // namespace FeedFit
}  // namespace LocalApplication
