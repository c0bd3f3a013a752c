#pragma once
// The save of a player who may arrange: the care fixture (every lesson done,
// three held tulips to plant) with the kind of its plot creature, kind 1,
// visited once, so the creature choice offers it.
#include "e2e/CareSaves.h"

namespace e2e::ArrangementSaves {

using nlohmann::json;

constexpr int kVisitedKind = 1;

inline json ArrangingGarden(json save) {
    save = CareSaves::CareGarden(std::move(save));
    save["CollectionDataCore"][std::to_string(kVisitedKind)] = {{"$type", "CollectionDataCore"}, {"ComeCount", 1}};
    return save;
}

}  // namespace e2e::ArrangementSaves
