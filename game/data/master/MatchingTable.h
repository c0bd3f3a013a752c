#pragma once
// The standalone asset "MatchingTable": the child colours of each pair of
// normal parent colours.
#include <memory>
#include <vector>

#include "game/data/master/MatchingPair.h"

namespace LocalApplication {

class MatchingTable {
public:
    static constexpr const char* fileName = "MatchingTable";

    std::vector<MatchingPair> pairs;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("pairs", self.pairs);
    }

    // The loaded asset (loaded on first use), or null when it is missing or
    // damaged.
    static const MatchingTable* instance();
    // The entries of pairs, in table order, that a and b can give; none when
    // a parent is None or special.
    static std::vector<MatchingPair> GetPairs(FlowerColor a, FlowerColor b);
};

}  // namespace LocalApplication
