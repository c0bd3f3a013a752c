#pragma once
// The save of a player who may arrange: the care fixture (three held tulips
// to plant) with the kind of its plot creature, kind 1, visited once, so the
// creature choice offers it, and every lesson done but the hole frame's, which
// the care view's frame toggle shows.
#include "e2e/CareSaves.h"

namespace e2e::ArrangementSaves {

using nlohmann::json;

constexpr int kVisitedKind = 1;
constexpr int kFrameLesson = 9;

inline std::int32_t FlagWord(const json& save) { return save["Progress"].value("0", 0); }

inline json ArrangingGarden(json save) {
    save = CareSaves::CareGarden(std::move(save));
    save["CollectionDataCore"][std::to_string(kVisitedKind)] = {{"$type", "CollectionDataCore"}, {"ComeCount", 1}};
    save["Progress"]["0"] = static_cast<std::int32_t>(FlagWord(save) & ~(1 << kFrameLesson));
    return save;
}

}  // namespace e2e::ArrangementSaves
