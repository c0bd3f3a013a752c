#pragma once
// The ten asset bundles delivered with the game.
#include <cstdint>

namespace LocalApplication {

enum class AssetBundleId : std::int32_t {
    CharaTexture = 0,
    GameData = 1,
    GoodsTexture = 2,
    Material = 3,
    NavMesh = 4,
    Prefab = 5,
    Sound = 6,
    SpriteAtlas = 7,
    TitleSeason = 8,
    WrappingTexture = 9,
};

}  // namespace LocalApplication
