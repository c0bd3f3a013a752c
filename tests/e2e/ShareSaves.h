#pragma once
// The two players of the gift and transfer runs: a sender whose own creature
// is in full bloom (the expanded garden of GardenSaves) with petals to pay
// for a wrapping, and a receiver with free plots. Every lesson is over for
// both, so no lesson window stands between the taps.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "e2e/GardenSaves.h"

namespace e2e::ShareSaves {

using nlohmann::json;

// Every progress flag of word 0 (the terms agreed, every lesson seen); the
// receiver's garden is not expanded (flag 0).
constexpr std::int32_t kAllFlags = -1;
constexpr std::int32_t kAllButExpansion = -2;

inline json Sender(json save) {
    save = GardenSaves::ExpandedGarden(std::move(save), 0);
    save["Progress"]["0"] = kAllFlags;
    save["Silver"] = 5000;
    save["Gold"] = 500;
    return save;
}

inline json Receiver(json save) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["Progress"]["0"] = kAllButExpansion;
    return save;
}

}  // namespace e2e::ShareSaves
