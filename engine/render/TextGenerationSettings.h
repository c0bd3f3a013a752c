#pragma once
// Everything a text layout depends on. Equal settings and text give the
// same layout, which TextGenerator uses to skip work for unchanged texts.
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/FontStyle.h"

namespace engine {

class Font;

enum class HorizontalWrapMode : std::uint8_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : std::uint8_t { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    const Font* font = nullptr;  // null: the built-in "Arial.ttf"
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    // 0..8: upper-left, upper-centre, upper-right, middle-left ... lower-right.
    int alignment = 0;
    float lineSpacing = 1.0f;
    // <color=#rrggbb> and <color=#rrggbbaa> ... </color>.
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // Size of the text's rectangle in its own units.
    Vector2 generationExtents;
    Color color = Color::white();
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // Screen pixels per text unit (the canvas scale): glyphs are rasterised
    // at fontSize * scaleFactor pixels so they stay sharp; positions stay in
    // text units.
    float scaleFactor = 1.0f;

    friend bool operator==(const TextGenerationSettings& a, const TextGenerationSettings& b) {
        return a.font == b.font && a.fontSize == b.fontSize && a.fontStyle == b.fontStyle &&
               a.alignment == b.alignment && a.lineSpacing == b.lineSpacing && a.richText == b.richText &&
               a.horizontalOverflow == b.horizontalOverflow && a.verticalOverflow == b.verticalOverflow &&
               a.generationExtents.x == b.generationExtents.x &&
               a.generationExtents.y == b.generationExtents.y && a.color.r == b.color.r &&
               a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
               a.resizeTextForBestFit == b.resizeTextForBestFit &&
               a.resizeTextMinSize == b.resizeTextMinSize && a.resizeTextMaxSize == b.resizeTextMaxSize &&
               a.scaleFactor == b.scaleFactor;
    }
    friend bool operator!=(const TextGenerationSettings& a, const TextGenerationSettings& b) { return !(a == b); }
};

}  // namespace engine
