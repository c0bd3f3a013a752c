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

    // One array of rarity weights per hole count, each under its field name.
    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        for (std::size_t i = 0; i < fieldNames.size(); ++i) v(fieldNames[i], self.weights[i]);
    }

    static const FlowerRarity* instance();
    // holeCount 1..12 gives its array; any other count an empty list.
    static std::span<const int> GetRarityWeights(int holeCount);
};

}  // namespace LocalApplication
