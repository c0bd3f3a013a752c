/*
 * Collects the possible child colours of two parents by scanning the whole lazily loaded table and
 * copying out each entry that matches; a table that is absent gives the same empty list as an
 * unusable parent.
 */
#include "game/data/master/MatchingTable.h"

#include "game/data/master/OdsReader.h"
#include "game/data/master/StandaloneAsset.h"

namespace LocalApplication {

const MatchingTable* MatchingTable::instance() {
    return StandaloneAsset<MatchingTable>::Get(fileName, &OdsReader::ReadMatchingTable);
}

std::vector<MatchingPair> MatchingTable::GetPairs(FlowerColor a, FlowerColor b) {
    if (a == FlowerColor::None() || b == FlowerColor::None()) return {};
    const auto* table = instance();
    if (table == nullptr) return {};
    std::vector<MatchingPair> result;
    for (const auto& pair : table->pairs) {
        if (pair.IsMatch(a, b)) result.push_back(pair);
    }
    return result;
}

}  // namespace LocalApplication
