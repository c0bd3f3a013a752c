#pragma once
// The save photo mode's runs start from: the small garden after every
// lesson with a creature on the favourite space (GardenSaves), the camera
// lesson already seen, so the camera button opens photo mode straight away.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "e2e/GardenSaves.h"

namespace e2e::PhotoModeSaves {

using nlohmann::json;

// Progress flags 32 and up live in word 5; the camera lesson is flag 33.
constexpr const char* kSecondFlagWord = "5";
constexpr std::uint32_t kCameraLesson = 1u << (33 - 32);

inline json CameraGarden(json save) {
    save = GardenSaves::CreatureGarden(std::move(save));
    save["Progress"][kSecondFlagWord] = static_cast<std::int32_t>(kCameraLesson);
    return save;
}

}  // namespace e2e::PhotoModeSaves
