#pragma once
// A text drawn through the engine's text layout: font with fallbacks, size,
// style, alignment, line spacing, wrapping and truncation, best fit between
// a minimum and maximum size, and <color=#rrggbb> tags. Its preferred sizes
// feed layouts. An unchanged text is neither laid out nor rebuilt again.
#include <string>

#include "engine/render/TextGenerator.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

class Text : public MaskableGraphic, public ILayoutElement {
public:
    const std::string& text() const { return text_; }
    // UTF-8.
    virtual void SetText(std::string text);
    // Null: the built-in "Arial.ttf".
    const Font* font() const { return font_; }
    void SetFont(const Font* font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int size);

    // Screen pixels per canvas unit: glyphs are rasterised at that density.
    float pixelsPerUnit() const;
    // The settings a layout in a box of that size uses.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The layout of the drawn text (lines, characters, size used by best fit).
    const TextGenerator& cachedTextGenerator() const { return generator_; }

    // Width of the text on one line; height of the text wrapped at the
    // current width. In canvas units.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    struct Measure {
        std::string text;
        TextGenerationSettings settings;
        float value = 0.0f;
        bool valid = false;
    };

    void Changed();

    std::string text_;
    const Font* font_ = nullptr;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;

    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
    mutable Measure width_;
    mutable Measure height_;
};

}  // namespace engine
