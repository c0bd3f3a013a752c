#pragma once
// Reads a mesh animation asset from its JSON source (content/anim/xml/):
//   {"textures": [name, ...],                 image i draws with texture i
//    "modules": [{"rects": [[x, y, w, h], ...]}, ...],
//    "frames": [{"name", "spriteIds": [...], "collider": [x, y, w, h], "attack": [...]}],
//    "sprites": [{"imageId", "moduleId", "position": [x, y], "invertFlags"}],
//    "actions": [{"name", "initial": [x, y], "acceleration": [x, y],
//                 "sequences": [{"duration", "frameId"}]}]}
// Missing fields take zero or empty. Anything malformed or beyond the caps
// is refused as a whole, with the fault named.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/creatures/anim/XmlAnimeData.h"

namespace LocalApplication {

struct XmlAnimeAsset {
    std::shared_ptr<const XmlAnimeData> data;  // null when refused
    std::vector<std::string> textures;
    std::string error;
};

class XmlAnimeDataReader {
public:
    // Generous for a hand-made asset, small enough that forged ones stay cheap.
    static constexpr std::size_t kMaxEntries = 4096;
    static constexpr int kMaxDuration = 1 << 20;

    static constexpr std::size_t kMaxTextBytes = 1 << 20;

    static XmlAnimeAsset Read(std::string_view text);
};

}  // namespace LocalApplication
