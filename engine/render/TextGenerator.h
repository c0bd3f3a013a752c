#pragma once
// Lays out a text: rich colour tags, font fallback, HarfBuzz shaping,
// right-to-left lines (ICU bidi), line breaking (ICU), alignment, truncation
// and best fit. The result is a list of glyph quads on atlas pages
// (GlyphAtlas), which the UI turns into vertices. Populate with the same
// text and settings as last time does nothing, so a Text that did not change
// costs neither layout nor rasterisation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/TextGenerationSettings.h"
#include "engine/render/TextGlyphQuad.h"

namespace engine {

class TextGenerator {
public:
    // Lays the text out (UTF-8). Returns false when the settings cannot
    // produce anything (no font face loaded, size below 1); the result is
    // then empty.
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<TextGlyphQuad>& quads() const { return quads_; }
    const std::vector<TextLineInfo>& lines() const { return lines_; }
    // One entry per code point of the source, plus one for the end caret.
    const std::vector<TextCharInfo>& characters() const { return characters_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    // The size used: fontSize, or the one best fit chose.
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
    // Box of all quads, relative to the rectangle's lower-left corner.
    Rect rectExtents() const { return extents_; }

    // Width of the text laid out without wrapping, in text units.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of the text wrapped at settings.generationExtents.x without
    // vertical truncation.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    // Forgets the cached input, so the next Populate lays out again.
    void Invalidate() { valid_ = false; }

    // Full layouts made by every generator (unchanged texts make none).
    static std::uint64_t layoutCount();

private:
    std::string lastText_;
    TextGenerationSettings lastSettings_;
    bool valid_ = false;
    bool lastResult_ = false;
    std::vector<TextGlyphQuad> quads_;
    std::vector<TextLineInfo> lines_;
    std::vector<TextCharInfo> characters_;
    int fontSizeUsed_ = 0;
    Rect extents_;
};

}  // namespace engine
