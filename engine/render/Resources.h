#pragma once
// Memory the engine can give back when the system runs low.
//
// UnloadUnusedAssets drops what only an engine cache holds and can make
// again: the native (renderer) copy of every texture that nothing drew in
// the last frame, glyph pages included; the next draw of one uploads its
// pixels again. Textures that objects hold keep their pixels, and glyph
// pages keep theirs, since laid-out texts point into them.
#include <cstddef>

namespace engine {

class Resources {
public:
    // Returns how many native copies went.
    static std::size_t UnloadUnusedAssets();
};

}  // namespace engine
