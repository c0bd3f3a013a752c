/*
 * Keeps a string with its style, measures it for layout and builds its glyph quads. Setters that
 * really change something mark the graphic dirty; measuring and drawing each gather the settings
 * anew through GetGenerationSettings, so both work from the same style. Measuring has its own
 * generator and leaves the quads of the drawn text alone.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Changed() { SetAllDirty(); }

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

#define TEXT_SETTER(Name, field, Type) \
    void Text::Name(Type v) {                  \
        if (field == v) return;                \
        field = v;                             \
        Changed();                             \
    }
// Fonts are compared by address, so setting the same font object again triggers no rebuild.
TEXT_SETTER(SetFont, font_, const Font*)
TEXT_SETTER(SetFontSize, fontSize_, int)
TEXT_SETTER(SetFontStyle, fontStyle_, FontStyle)
TEXT_SETTER(SetAlignment, alignment_, TextAnchor)
TEXT_SETTER(SetLineSpacing, lineSpacing_, float)
TEXT_SETTER(SetSupportRichText, richText_, bool)
TEXT_SETTER(SetHorizontalOverflow, horizontalOverflow_, HorizontalWrapMode)
TEXT_SETTER(SetVerticalOverflow, verticalOverflow_, VerticalWrapMode)
TEXT_SETTER(SetResizeTextForBestFit, bestFit_, bool)
TEXT_SETTER(SetResizeTextMinSize, bestFitMin_, int)
TEXT_SETTER(SetResizeTextMaxSize, bestFitMax_, int)
#undef TEXT_SETTER

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font_;
    s.fontSize = fontSize_;
    s.fontStyle = fontStyle_;
    s.alignment = static_cast<int>(alignment_);
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    s.color = color();
    s.resizeTextForBestFit = bestFit_;
    s.resizeTextMinSize = bestFitMin_;
    s.resizeTextMaxSize = bestFitMax_;
    s.scaleFactor = pixelsPerUnit();
    return s;
}

float Text::preferredWidth() const {
    TextGenerationSettings s = GetGenerationSettings(Vector2::zero());
    // The result is stored with the text and settings it was measured for and reused while both
    // compare equal, so no setter has to clear it.
    if (!width_.valid || width_.text != text_ || width_.settings != s) {
        width_ = {text_, s, layoutGenerator_.GetPreferredWidth(text_, s), true};
    }
    return width_.value;
}

float Text::preferredHeight() const {
    // Height depends on where lines wrap, so the width must be laid out before this is asked. The
    // width is part of the settings, and a resize therefore measures again.
    float w = rectTransform() ? rectTransform()->rect().width : 0.0f;
    TextGenerationSettings s = GetGenerationSettings({w, 0.0f});
    if (!height_.valid || height_.text != text_ || height_.settings != s) {
        height_ = {text_, s, layoutGenerator_.GetPreferredHeight(text_, s), true};
    }
    return height_.value;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the early returns, so empty text leaves no old glyphs behind.
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    Rect r = rt->rect();
    if (!generator_.Populate(text_, GetGenerationSettings(r.size()))) return;
    for (const TextGlyphQuad& q : generator_.quads()) {
        if (!q.texture) continue;  // nothing to draw (a space)
        int first = vh.currentVertCount();
        for (int i = 0; i < 4; ++i) {
            UIVertex v;
            // Quads are measured from the rectangle's lower left corner, vertices from its pivot.
            // With width 200 and a centred pivot xMin is -100, so a corner at 10 lands at -90.
            v.position = {q.position[i].x + r.xMin(), q.position[i].y + r.yMin(), 0.0f};
            v.color = q.color;
            v.uv0 = q.uv[i];
            v.texture = q.texture;
            vh.AddVert(v);
        }
        // Two triangles share the quad's diagonal: with first = 4 they are 4, 5, 6 and 6, 7, 4.
        // Skipped glyphs add no vertices, which is why first is read from the helper.
        vh.AddTriangle(first, first + 1, first + 2);
        vh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace engine
