#pragma once
// Turns a UTF-8 text into the code points that are drawn, each with its
// colour and the index of the source code point it came from. With rich
// text on, <color=#rrggbb> / <color=#rrggbbaa> ... </color> change the
// colour (nested tags stack); a tag that is not understood, and a stray
// </color>, stay visible as plain characters.
#include <string_view>
#include <vector>

#include "engine/core/Color32.h"

namespace engine {

class RichTextParser {
public:
    struct Result {
        std::vector<char32_t> text;
        std::vector<Color32> colors;
        std::vector<int> sourceIndex;
        int sourceLength = 0;  // code points of the source
    };

    // Ill-formed UTF-8 becomes U+FFFD (engine::Utf). Tag colours keep the base colour's
    // alpha as a factor, so fading a text fades its coloured words too.
    static void Parse(std::string_view utf8, bool richText, Color32 baseColor, Result& out);
};

}  // namespace engine
