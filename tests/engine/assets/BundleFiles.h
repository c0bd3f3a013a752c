#pragma once
// Small bundle contents for the tests: a one-colour PNG, a one-colour atlas
// page, an atlas of named sprites on one page, and the bytes of a whole
// bundle file.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/BundleArchive.h"
#include "engine/assets/SpriteAtlasCodec.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {

inline std::vector<std::uint8_t> SolidPng(int width, int height, Color32 colour) {
    Texture2D texture(width, height);
    texture.SetPixels32(std::vector<Color32>(static_cast<std::size_t>(width) * height, colour));
    return texture.EncodeToPNG();
}

inline SpriteAtlasCodec::Page SolidPage(int width, int height, Color32 colour) {
    SpriteAtlasCodec::Page page{width, height, {}};
    for (int i = 0; i < width * height; ++i) page.rgba.insert(page.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    return page;
}

// Sprites of 8 x 8 pixels side by side on one 8n x 8 page.
inline BundleEntry AtlasEntry(const std::string& atlasName, const std::vector<std::string>& spriteNames) {
    std::vector<AtlasSprite> sprites;
    for (std::size_t i = 0; i < spriteNames.size(); ++i) {
        AtlasSprite s;
        s.name = spriteNames[i];
        s.rect = Rect(8.0f * i, 0.0f, 8.0f, 8.0f);
        sprites.push_back(s);
    }
    const int width = 8 * static_cast<int>(spriteNames.size() > 0 ? spriteNames.size() : 1);
    return {atlasName, "atlas", SpriteAtlasCodec::Encode(sprites, {SolidPage(width, 8, Color32(255, 0, 0, 255))})};
}

inline std::vector<std::uint8_t> BundleBytes(const std::vector<BundleEntry>& entries) {
    std::vector<std::uint8_t> bytes;
    BundleArchive::Write(entries, bytes);
    return bytes;
}

}  // namespace engine::testing
