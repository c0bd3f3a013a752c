#pragma once
// The save a photo's whole journey starts from: photo mode's garden
// (PhotoModeSaves) with the favourite creature's kind met, so the album scene
// lists its album, and the album lessons seen too, so no lesson window
// stands between the taps.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/AlbumSaves.h"
#include "e2e/PhotoModeSaves.h"

namespace e2e::PhotoJourneySaves {

using nlohmann::json;

inline json JourneyGarden(json save) {
    save = PhotoModeSaves::CameraGarden(std::move(save));
    const auto word0 = static_cast<std::uint32_t>(save["Progress"]["0"].get<std::int32_t>());
    save["Progress"]["0"] = static_cast<std::int32_t>(word0 | AlbumSaves::kAlbumLessons);
    // The camera lesson stays seen: it is among the album's second-word flags.
    save["Progress"][PhotoModeSaves::kSecondFlagWord] = static_cast<std::int32_t>(AlbumSaves::kAlbumLessons2);
    save["CollectionDataCore"][std::to_string(AlbumSaves::kKind)] = {
        {"$type", "CollectionDataCore"}, {"ComeCount", 1}, {"AlbumCapacity", 18}, {"IsNewCore", false}};
    return save;
}

}  // namespace e2e::PhotoJourneySaves
