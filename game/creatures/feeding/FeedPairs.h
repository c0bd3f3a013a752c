#pragma once
// Flower dishes that are eaten together: each flower dish with the next
// later flower dish of the same size, no dish in two pairs.
#include <utility>
#include <vector>

namespace LocalApplication {

class FlowerVariationOds;

namespace FeedPairs {

// The flower a dish id names; null for seeds and unknown ids.
const FlowerVariationOds* FlowerOf(int feedId);

// Pairs (i, j), i < j, in the order of their first dish.
std::vector<std::pair<int, int>> Find(const std::vector<int>& feedIds);

}  // namespace FeedPairs
}  // namespace LocalApplication
