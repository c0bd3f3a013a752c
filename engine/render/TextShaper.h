#pragma once
// Shapes one paragraph (a line of source text without '\n'): chooses a face
// of the font's fallback chain per character, finds right-to-left levels
// (ICU bidi) and line-break opportunities (ICU), and shapes each run of one
// face, script and level with HarfBuzz at a pixel size.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/FontStyle.h"

namespace engine {

class Font;
class FontFace;

class TextShaper {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        float advance = 0.0f;  // pixels
        float xOffset = 0.0f;
        float yOffset = 0.0f;
        int cluster = 0;       // code point index in the paragraph
    };
    struct Run {
        int start = 0;  // code point range [start, end) of the paragraph
        int end = 0;
        int level = 0;  // bidi embedding level; odd is right-to-left
        std::vector<Glyph> glyphs;  // left to right as drawn
    };
    struct Paragraph {
        std::vector<char32_t> text;
        std::vector<Run> runs;           // in logical order
        std::vector<float> advances;     // per code point, pixels
        std::vector<bool> breakBefore;   // a line may start at this index
        int baseLevel = 0;               // 1 when the paragraph reads right to left
    };

    static void Shape(std::span<const char32_t> text, const Font& font, FontStyle style, int pixelSize,
                      Paragraph& out);

    // True for code points that can make text right-to-left.
    static bool IsRtlCandidate(char32_t c);
};

}  // namespace engine
