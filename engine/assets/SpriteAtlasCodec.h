#pragma once
// The stored form of a sprite atlas: its page pictures and the sidecar that
// places each sprite on them.
//   u32 sidecarLength, sidecar JSON {"sprites": [{"name", "page",
//   "rect": [x, y, w, h], "pivot": [x, y], "border": [l, b, r, t], "ppu"}]},
//   u32 pageCount, pageCount x (u32 length, PNG)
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

    static std::vector<std::uint8_t> Encode(const std::vector<AtlasSprite>& sprites,
                                            const std::vector<std::vector<std::uint8_t>>& pngPages);
    // Null when the bytes are damaged, a page does not decode or a sprite
    // lies outside its page.
    static std::shared_ptr<SpriteAtlas> Decode(const std::string& name, std::span<const std::uint8_t> bytes);
};

}  // namespace engine
