#pragma once
// A player with photos: the garden after every lesson (its favourite
// creature is of kind 1) with the album's lessons seen too and kinds 1 and 2
// met, and an album file made from JSON whose photos each have their PNG in
// the photo folder, named by the UTC shot time.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/GardenSaves.h"
#include "engine/render/PngEncoder.h"

namespace e2e::AlbumSaves {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr int kKind = 1;
constexpr int kOtherKind = 2;
constexpr int kFreeAlbum = -10;
constexpr int kNoLabel = -1;
// Flags 20, 21, 27 to 30 of word 0: the album lessons; flags 32 and 33 (bits
// 0 and 1 of word 5): the favourite photo's and the camera's.
constexpr std::uint32_t kAlbumLessons =
    (1u << 20) | (1u << 21) | (1u << 27) | (1u << 28) | (1u << 29) | (1u << 30);
constexpr std::uint32_t kAlbumLessons2 = (1u << 0) | (1u << 1);

inline json AlbumGarden(json save) {
    save = GardenSaves::CreatureGarden(std::move(save));
    const auto word0 = static_cast<std::uint32_t>(save["Progress"]["0"].get<std::int32_t>());
    save["Progress"]["0"] = static_cast<std::int32_t>(word0 | kAlbumLessons);
    save["Progress"]["5"] = static_cast<std::int32_t>(kAlbumLessons2);
    for (int kind : {kKind, kOtherKind})
        save["CollectionDataCore"][std::to_string(kind)] = {
            {"$type", "CollectionDataCore"}, {"ComeCount", 1}, {"AlbumCapacity", 18}, {"IsNewCore", false}};
    return save;
}

// A photo taken at shot ("2023-12-20T10:00:00"), by the album file's clock.
struct Shot {
    std::string time;
    int label = kNoLabel;
    // The file the photo folder holds for it: "20231220-100000_000.png".
    std::string FileName() const {
        std::string digits;
        for (char c : time)
            if (c >= '0' && c <= '9') digits.push_back(c);
        return digits.substr(0, 8) + "-" + digits.substr(8, 6) + "_000.png";
    }
};

inline json PhotoRecord(const Shot& shot) {
    return {{"$type", "PhotoDataCore"}, {"LabelId", shot.label}, {"ShotTimeCore", shot.time + ".0000000Z"},
            {"ThumbnailMinX", 75}, {"ThumbnailMinY", 0}, {"IsNewCore", false}};
}

// The album file's JSON: the kind's and the free album's photos, the ten
// preset labels, no favourites.
inline json AlbumFile(const std::vector<Shot>& kindShots, const std::vector<Shot>& freeShots) {
    json photos = json::object();
    photos[std::to_string(kKind)] = json::array();
    for (const Shot& s : kindShots) photos[std::to_string(kKind)].push_back(PhotoRecord(s));
    photos[std::to_string(kFreeAlbum)] = json::array();
    for (const Shot& s : freeShots) photos[std::to_string(kFreeAlbum)].push_back(PhotoRecord(s));
    json labels = json::array();
    for (int id = 0; id < 10; ++id)
        labels.push_back({{"$type", "LabelDataCore"}, {"LabelIdCore", id}, {"LabelNameCore", nullptr}, {"ColorId", id}});
    return {{"$type", "AlbumDataCore"}, {"PhotoListCore", photos}, {"BestShotIndices", json::object()},
            {"LabelListCore", labels}};
}

// A 600 x 450 photo: a sky over a lawn with a round creature of that colour.
inline bool WritePhoto(const fs::path& file, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    constexpr int w = 600, h = 450;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w * h * 3));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &rows[static_cast<std::size_t>((y * w + x) * 3)];
            const int dx = x - 300, dy = y - 260;
            if (dx * dx + dy * dy < 110 * 110) {
                p[0] = r, p[1] = g, p[2] = b;
            } else if (y > 300) {
                p[0] = 120, p[1] = 200, p[2] = 110;
            } else {
                p[0] = 170, p[1] = 215, p[2] = 250;
            }
        }
    const std::vector<std::uint8_t> png = engine::PngEncoder::Encode(w, h, 3, rows, w * 3);
    if (png.empty()) return false;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace e2e::AlbumSaves
