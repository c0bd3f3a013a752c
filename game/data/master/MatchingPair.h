#pragma once
// One child colour that a parent pair may give, with its weight.
#include <cstdint>

#include "game/data/master/FlowerColor.h"

namespace LocalApplication {

struct MatchingPair {
    std::uint8_t combination = 0;
    FlowerColor color;
    int probability = 0;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("combination", self.combination);
        v("color", self.color);
        v("probability", self.probability);
    }

    FlowerColor Color() const { return color; }
    int Probability() const { return probability; }
    bool IsMatch(FlowerColor a, FlowerColor b) const {
        return !a.IsSpecial() && !b.IsSpecial() && (a & b) == combination && probability > 0;
    }
};

}  // namespace LocalApplication
