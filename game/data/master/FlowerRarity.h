#pragma once
// The standalone asset "FlowerRarity": for a creature with n holes (1..12),
// one weight per flower rarity.
#include <array>
#include <span>
#include <vector>

namespace LocalApplication {

class FlowerRarity {
public:
    static constexpr const char* fileName = "FlowerRarity";
    static constexpr int arrayCount = 12;
    // The asset's fields, in the order of the hole counts they serve.
    static constexpr std::array<const char*, arrayCount> fieldNames = {
        "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

    std::array<std::vector<int>, arrayCount> weights;

    static const FlowerRarity* instance();
    // holeCount 1..12 gives its array; any other count an empty list.
    static std::span<const int> GetRarityWeights(int holeCount);
};

}  // namespace LocalApplication
