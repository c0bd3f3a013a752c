#pragma once
// One drawn glyph of a laid-out text. Positions are in text units relative
// to the lower-left corner of the text's rectangle, y upwards.
#include <cstdint>

#include "engine/core/Color32.h"
#include "engine/core/Vector2.h"

namespace engine {

class Texture2D;
class FontFace;

struct TextGlyphQuad {
    // Corners in the order upper-left, upper-right, lower-right, lower-left
    // (triangles 0-1-2 and 2-3-0). Italic glyphs are slanted, so the quad
    // need not be a rectangle.
    Vector2 position[4];
    Vector2 uv[4];
    Color32 color;
    // Atlas page the uvs refer to.
    const Texture2D* texture = nullptr;
    // Index of the source code point (in the string given to the
    // generator, counting code points) the glyph belongs to.
    int characterIndex = 0;
    // Face and glyph drawn; glyph 0 is the face's "missing" box.
    const FontFace* face = nullptr;
    std::uint32_t glyphIndex = 0;
};

// One line of a laid-out text.
struct TextLineInfo {
    int startCharIdx = 0;  // code point index of its first character
    float height = 0.0f;   // line height in text units
    float topY = 0.0f;     // top edge, relative to the rectangle's lower-left corner
};

// Caret data of one code point of the source string.
struct TextCharInfo {
    Vector2 cursorPos;       // caret position before the character (on its line's baseline)
    float charWidth = 0.0f;  // advance
};

}  // namespace engine
