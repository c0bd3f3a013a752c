#pragma once
// The save of a player who may arrange: the care fixture (three held tulips
// to plant) with five kinds visited once, so the creature choice offers them
// (kind 0 first), and every lesson done but the hole frame's, which the care
// view's frame toggle shows.
#include "e2e/CareSaves.h"

namespace e2e::ArrangementSaves {

using nlohmann::json;

constexpr int kVisitedKinds[] = {0, 1, 2, 3, 5};
constexpr int kFrameLesson = 9;

inline std::int32_t FlagWord(const json& save) { return save["Progress"].value("0", 0); }

inline json ArrangingGarden(json save) {
    save = CareSaves::CareGarden(std::move(save));
    for (int kind : kVisitedKinds)
        save["CollectionDataCore"][std::to_string(kind)] = {{"$type", "CollectionDataCore"}, {"ComeCount", 1}};
    save["Progress"]["0"] = static_cast<std::int32_t>(FlagWord(save) & ~(1 << kFrameLesson));
    return save;
}

}  // namespace e2e::ArrangementSaves
