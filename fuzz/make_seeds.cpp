// Writes the fuzz targets' seeds that are made from the game's own encoders
// and built assets, so that they keep up with the formats:
//   fuzz_seeds <folder>   ->   <folder>/<corpus name>/<seed>
// The seeds of text formats and of saves are committed under fuzz/corpus;
// the damaged album files are made here from the committed album.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <nlohmann/json.hpp>

#include "engine/assets/AtlasSprite.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/SpriteAtlasCodec.h"
#include "engine/codec/CodecError.h"
#include "engine/codec/Lz4BlockEnvelope.h"
#include "engine/render/PngEncoder.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/data/master/FlowerRarity.h"
#include "game/data/master/MasterAssetSource.h"
#include "game/data/master/MatchingTable.h"
#include "game/data/master/OdsScriptableObject.h"
#include "game/data/save/AlbumData.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/SaveCodec.h"
#include "game/data/save/Support.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

fs::path out;

void Write(const std::string& corpus, const std::string& name, const Bytes& bytes) {
    fs::create_directories(out / corpus);
    std::ofstream(out / corpus / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Prefixed(std::uint8_t choice, const Bytes& bytes) {
    Bytes prefixed{choice};
    prefixed.insert(prefixed.end(), bytes.begin(), bytes.end());
    return prefixed;
}

Bytes Gradient(int width, int height, int channels) {
    Bytes rows;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) rows.push_back(static_cast<std::uint8_t>(x * 40 + y * 70 + c * 90));
    return rows;
}

Bytes Jpeg(int width, int height) {
    Bytes jpeg;
    const Bytes rgb = Gradient(width, height, 3);
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            auto& bytes = *static_cast<Bytes*>(context);
            bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
        },
        &jpeg, width, height, 3, rgb.data(), 80);
    return jpeg;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

void Pictures() {
    const Bytes rgba = engine::PngEncoder::Encode(4, 3, 4, Gradient(4, 3, 4), 16);
    const Bytes rgb = engine::PngEncoder::Encode(5, 2, 3, Gradient(5, 2, 3), 15);
    const Bytes jpeg = Jpeg(8, 8);
    for (const char* corpus : {"image", "downloaded_image"}) {
        Write(corpus, "rgba.png", rgba);
        Write(corpus, "rgb.png", rgb);
        Write(corpus, "photo.jpg", jpeg);
    }
}

void Bundles() {
    engine::AtlasSprite icon;
    icon.name = "icon";
    icon.rect = engine::Rect(0, 0, 2, 2);
    engine::AtlasSprite wide;
    wide.name = "wide";
    wide.rect = engine::Rect(2, 0, 2, 1);
    wide.border = engine::Vector4(1, 0, 1, 0);
    const Bytes atlas = engine::SpriteAtlasCodec::Encode({icon, wide}, {{4, 2, Gradient(4, 2, 4)}});
    const Bytes texture = engine::PngEncoder::Encode(2, 2, 4, Gradient(2, 2, 4), 8);
    const Bytes material = Text(R"({"shader": "Sprites/Default", "color": [1, 0.5, 0.25, 1]})");

    // The asset target's kinds, in its order.
    Write("asset", "texture", Prefixed(0, texture));
    Write("asset", "atlas", Prefixed(1, atlas));
    Write("asset", "material", Prefixed(2, material));

    Bytes bundle;
    engine::BundleArchive::Write({{"marker", "text", Text("ok")},
                                  {"picture", "texture", texture},
                                  {"atlas", "atlas", atlas},
                                  {"default", "material", material},
                                  {"Garden", "template", Text("Garden")}},
                                 bundle);
    Write("bundle", "whole", Prefixed(0, bundle));
    Write("bundle", "crc_mended", Prefixed(1, bundle));
}

// The tables the build compiled, each behind the master target's choice,
// and small hand-made ones that do without the build.
void MasterTables() {
    using LocalApplication::MasterAssetSource;
    const char* assets[] = {LocalApplication::OdsScriptableObject::fileName, LocalApplication::MatchingTable::fileName,
                            LocalApplication::FlowerRarity::fileName, LocalApplication::HolesData::AssetName};
    for (std::uint8_t i = 0; i < std::size(assets); ++i) {
        if (const auto bytes = MasterAssetSource::GetAsset(assets[i])) Write("master", assets[i], Prefixed(i, *bytes));
        else std::fprintf(stderr, "fuzz_seeds: no built asset %s\n", assets[i]);
    }
    const auto items = nlohmann::json::parse(
        R"({"item": [{"id": 1, "itemType": 0, "itemId": 1, "gold": -1, "silver": -1, "max": 0}]})");
    Write("master", "items", Prefixed(0, nlohmann::json::to_msgpack(items)));
    const auto holes = nlohmann::json::parse(R"({"layouts": [{"index": 0, "poses": [[0, -0.5], [0, 0], [0, 0.5]], "multis": [{"holes": [1, 2], "center": [0, 0.25]}]}]})");
    Write("master", "holes", Prefixed(3, nlohmann::json::to_msgpack(holes)));

    if (const auto support = MasterAssetSource::GetAsset(LocalApplication::Support::SettingAssetName))
        Write("support", "SupportSetting", *support);
    // The asset's three elements: the characters, the id length, unused numbers.
    const auto alphabet = nlohmann::json::parse(R"(["ABCDEFGHJKLMNPQRSTUVWXYZ23456789", 10, [1, 2]])");
    Write("support", "alphabet", nlohmann::json::to_msgpack(alphabet));
}

// The compiled garden layouts and room settings, behind the layout target's
// choice of record.
void Layouts() {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(POMELIN_NAVMESH_DIR, error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const Bytes bytes((std::istreambuf_iterator<char>(in)), {});
        Write("layout", entry.path().filename().string(), Prefixed(0, bytes));
    }
    if (error) std::fprintf(stderr, "fuzz_seeds: no built layouts in %s\n", POMELIN_NAVMESH_DIR);
    if (const auto settings = LocalApplication::MasterAssetSource::GetAsset(LocalApplication::RoomSettings::assetName))
        Write("layout", "RoomSettings", Prefixed(1, *settings));
    else
        std::fprintf(stderr, "fuzz_seeds: no built asset RoomSettings\n");
}

// The first rows of the authored text table.
void TextTable() {
    std::ifstream in(fs::path(POMELIN_SOURCE_DIR) / "content/localize/localize.json");
    const auto rows = nlohmann::json::parse(in, nullptr, false);
    if (!rows.is_array()) {
        std::fprintf(stderr, "fuzz_seeds: content/localize/localize.json is not an array\n");
        return;
    }
    nlohmann::json some = nlohmann::json::array();
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) some.push_back(rows[i]);
    Write("localize", "rows.json", Text(some.dump()));
}

// A remote configuration with lists past the cap, which hand-written seeds
// would make unreadable.
void RemoteConfig() {
    std::string pictures, links, days;
    for (int i = 0; i < 60; ++i) {
        const std::string n = std::to_string(i);
        pictures += (i ? ",vkm:p" : "vkm:p") + n;
        links += (i ? ",id" : "id") + n;
        days += (i ? "," : "") + n;
    }
    const nlohmann::json config{{"goodsImageUrls", pictures}, {"goodsLinkUrls", links}, {"eventID", days},
                                {"eventStartDate", days},     {"eventEndDate", days}};
    Write("remote_config", "long-lists.json", Text(config.dump()));
    // The configuration the game ships with, as it stands.
    std::ifstream in(fs::path(POMELIN_SOURCE_DIR) / "content/remoteconfig/default.json", std::ios::binary);
    const std::string bundled((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bundled.empty()) std::fprintf(stderr, "fuzz_seeds: content/remoteconfig/default.json cannot be read\n");
    Write("remote_config", "default.json", Text(bundled));
}


// The album file's damaged forms, made from the committed album seed as the
// game's encoder writes it today: a photo's and a label's union with a type
// key no class has (dropped on load), a root with one (no record), a photo
// union that is not a pair (the whole file unreadable), the file cut inside
// its compressed block, and a whole envelope around a cut payload.
void Albums() {
    using namespace LocalApplication::Save;
    std::ifstream in(fs::path(POMELIN_SOURCE_DIR) / "fuzz/corpus/save/album_full.dat", std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), {});
    Bytes payload;
    try {
        const auto album = SaveCodec::Deserialize<IAlbumData>(file, SaveCodec::MaxSavePayload);
        payload = SaveCodec::SerializePayload(album);
    } catch (const engine::CodecError&) {
    }
    if (payload.empty()) {
        std::fprintf(stderr, "fuzz_seeds: fuzz/corpus/save/album_full.dat does not decode\n");
        return;
    }
    // Union pairs: [key, record]; a photo record has 5 elements, the root
    // and a label 3.
    const auto unionAt = [&](std::uint8_t elements, int nth) -> std::size_t {
        for (std::size_t i = 0; i + 2 < payload.size(); ++i)
            if (payload[i] == 0x92 && payload[i + 1] == 0x00 && payload[i + 2] == (0x90 | elements) && nth-- == 0)
                return i;
        return payload.size();
    };
    const auto patched = [&](std::size_t at, std::size_t offset, std::uint8_t value) {
        Bytes changed = payload;
        if (at < changed.size()) changed[at + offset] = value;
        return engine::Lz4BlockEnvelope::Wrap(changed);
    };
    Write("save", "album_unknown_photo_key.dat", patched(unionAt(5, 1), 1, 0x05));
    Write("save", "album_unknown_label_key.dat", patched(unionAt(3, 2), 1, 0x03));
    Write("save", "album_unknown_root_key.dat", patched(unionAt(3, 0), 1, 0x01));
    Write("save", "album_photo_not_a_pair.dat", patched(unionAt(5, 0), 0, 0x91));
    const auto firstHalf = [](const Bytes& bytes) {
        return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2));
    };
    Write("save", "album_cut_block.dat", firstHalf(file));
    Write("save", "album_cut_payload.dat", engine::Lz4BlockEnvelope::Wrap(firstHalf(payload)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder>\n");
        return 2;
    }
    out = argv[1];
    Pictures();
    Bundles();
    MasterTables();
    TextTable();
    Layouts();
    RemoteConfig();
    Albums();
    return 0;
}
