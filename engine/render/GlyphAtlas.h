#pragma once
// Cache of rasterised glyphs on shared atlas pages (1024 x 1024 white
// textures whose alpha is the coverage, so vertex colours tint them). A
// glyph is rasterised once per face, size and boldness; later texts reuse it.
#include <cstdint>

#include "engine/core/Vector2.h"

namespace engine {

class FontFace;
class Texture2D;

class GlyphAtlas {
public:
    struct Entry {
        const Texture2D* texture = nullptr;  // null for glyphs without pixels (spaces)
        Vector2 uvMin;                       // lower-left
        Vector2 uvMax;                       // upper-right
        int width = 0;                       // bitmap size in pixels
        int height = 0;
        int left = 0;                        // bitmap offset from the pen on the baseline, y up
        int top = 0;
    };

    // The cached glyph, rasterised on first request. pixelSize is the em
    // size in whole pixels.
    static const Entry& Get(const FontFace* face, std::uint32_t glyph, int pixelSize, int emboldenPixels);

    // Glyphs rasterised since the start (or the last Clear).
    static std::uint64_t rasterizedCount();
    static int pageCount();
    // Drops every page and glyph (tests; a fresh renderer needs nothing of it).
    static void Clear();
};

}  // namespace engine
