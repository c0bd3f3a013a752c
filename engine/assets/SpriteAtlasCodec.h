#pragma once
// The stored form of a sprite atlas: its pages and the sidecar that places
// each sprite on them. Pages are kept as LZ4 blocks of straight RGBA rows,
// bottom row first (the order textures keep), so that loading one is a
// decompression straight into texture memory rather than a PNG decode.
//   u32 sidecarLength, sidecar JSON {"sprites": [{"name", "page",
//   "rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t], "ppu"}]},
//   u32 pageCount, pageCount x (u32 width, u32 height, u32 blockLength,
//   LZ4 block of width x height x 4 bytes)
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/AtlasSprite.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class SpriteAtlasCodec {
public:
    static constexpr std::size_t kMaxPages = 64;
    static constexpr std::uint32_t kMaxPageSide = 4096;
    // No LZ4 block expands more than this, so a page claiming more pixels
    // than its block can hold is forged and refused before any allocation.
    static constexpr std::uint64_t kMaxExpansion = 255;

    struct Page {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // width x height x 4, bottom row first
    };

    // Pages whose rgba is not width x height x 4 bytes are stored empty and
    // refused by Decode.
    static std::vector<std::uint8_t> Encode(const std::vector<AtlasSprite>& sprites, const std::vector<Page>& pages);
    // Null when the bytes are damaged, a page does not decompress to exactly
    // its size or a sprite lies outside its page. Pages decode side by side.
    static std::shared_ptr<SpriteAtlas> Decode(const std::string& name, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
