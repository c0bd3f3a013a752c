/*
 * Lays text out into textured glyph quads, line records and caret positions. Populate parses the
 * markup, then runs a Pass, which splits the text at line feeds, shapes each paragraph and breaks
 * it into lines; with best fit on, it repeats the pass to search for a size. It then walks the
 * visible lines, puts their runs in visual order and emits a quad for each glyph that has a
 * texture. The work is done in pixels, with y rising from the bottom of the rectangle, and results
 * are divided by the scale to return to text units.
 */
#include "engine/render/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/Font.h"
#include "engine/render/FontFace.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RichTextParser.h"
#include "engine/render/TextShaper.h"

namespace engine {

namespace {

// Counts the Populate calls that got past the unchanged-text check, failed ones included;
// measuring preferred sizes does not count.
std::uint64_t g_layouts = 0;

constexpr float kItalicSlant = 0.2f;

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }

// start and end are indices within the paragraph, end exclusive; adding the paragraph's entry in
// paragraphStart gives the index into the parsed text.
struct LineRange {
    int paragraph = 0;
    int start = 0;
    int end = 0;
    float width = 0.0f;     // without trailing spaces, pixels
    float trailing = 0.0f;  // width of trailing spaces
};

// One layout of parsed text at one size: shaping, line breaking and line
// metrics in pixels. Emitting quads is a separate step.
struct Pass {
    const Font* font = nullptr;
    FontStyle style = FontStyle::Normal;
    int pixelSize = 1;
    // Pixels per text unit; dividing a pixel length by it gives text units.
    float scale = 1.0f;
    std::vector<TextShaper::Paragraph> paragraphs;
    std::vector<int> paragraphStart;  // index into the parsed text
    std::vector<LineRange> lines;
    float ascent = 0.0f;
    float lineHeight = 0.0f;
    float step = 0.0f;

    float MaxLineWidth() const {
        float w = 0.0f;
        for (const auto& l : lines) w = std::max(w, l.width);
        return w;
    }
    // The last line counts with its full height whatever the spacing: with lineHeight 20 and step
    // 30, three lines take 20 + 2 * 30 = 80.
    float BlockHeight(int count) const { return count <= 0 ? 0.0f : lineHeight + step * static_cast<float>(count - 1); }
};

// Fills lines greedily. With advances of 10, a limit of 25 and a break allowed before 'c', "ab cd"
// gives "ab " (width 20, trailing 10) and "cd". An empty paragraph still yields one line, so blank
// lines keep their height.
void BreakParagraph(const TextShaper::Paragraph& p, int index, float maxWidth, std::vector<LineRange>& out) {
    const int n = static_cast<int>(p.text.size());
    if (n == 0) {
        out.push_back({index, 0, 0, 0.0f, 0.0f});
        return;
    }
    int pos = 0;
    while (pos < n) {
        float w = 0.0f;
        int lastBreak = -1;
        int i = pos;
        while (i < n) {
            const float a = p.advances[static_cast<std::size_t>(i)];
            // Spaces may run past the limit, as they hang at the line's end. The i > pos test puts
            // at least one character on each line, without which a very narrow box would loop
            // forever. The 0.01 absorbs rounding in the summed advances.
            if (w + a > maxWidth + 0.01f && i > pos && !IsSpace(p.text[static_cast<std::size_t>(i)])) break;
            w += a;
            ++i;
            if (i < n && p.breakBefore[static_cast<std::size_t>(i)]) lastBreak = i;
        }
        // Prefers the last allowed break; a word too long for the line is cut where it overflowed.
        const int end = i >= n ? n : (lastBreak > pos ? lastBreak : i);
        LineRange line{index, pos, end, 0.0f, 0.0f};
        int visibleEnd = end;
        while (visibleEnd > pos && IsSpace(p.text[static_cast<std::size_t>(visibleEnd - 1)])) --visibleEnd;
        for (int k = pos; k < end; ++k) {
            (k < visibleEnd ? line.width : line.trailing) += p.advances[static_cast<std::size_t>(k)];
        }
        out.push_back(line);
        pos = end;
    }
}

// Refills pass from scratch, so one Pass can serve several sizes in turn. font must not be null;
// callers get it from UsableFont.
void RunPass(const RichTextParser::Result& parsed, const TextGenerationSettings& s, const Font* font, int size,
             bool wrap, Pass& pass) {
    pass.font = font;
    pass.style = s.fontStyle;
    pass.scale = s.scaleFactor > 0.0f ? s.scaleFactor : 1.0f;
    pass.pixelSize = std::max(1, static_cast<int>(std::lround(size * pass.scale)));
    pass.paragraphs.clear();
    pass.paragraphStart.clear();
    pass.lines.clear();
    const float px = static_cast<float>(pass.pixelSize);
    pass.ascent = font->Ascent(px);
    pass.lineHeight = font->LineHeight(px);
    pass.step = pass.lineHeight * s.lineSpacing;
    // An infinite limit is never exceeded, so without wrapping each paragraph stays on one line.
    const float maxWidth = wrap ? s.generationExtents.x * pass.scale : std::numeric_limits<float>::infinity();

    const auto& text = parsed.text;
    std::size_t begin = 0;
    while (true) {
        std::size_t nl = begin;
        while (nl < text.size() && text[nl] != '\n') ++nl;
        std::size_t stop = nl;
        // Drops the '\r' of a "\r\n" pair from shaping; begin still counts it, so indices into the
        // parsed text stay right.
        if (stop > begin && text[stop - 1] == '\r') --stop;
        pass.paragraphs.emplace_back();
        pass.paragraphStart.push_back(static_cast<int>(begin));
        TextShaper::Shape(std::span<const char32_t>(text.data() + begin, stop - begin), *font, s.fontStyle,
                          pass.pixelSize, pass.paragraphs.back());
        BreakParagraph(pass.paragraphs.back(), static_cast<int>(pass.paragraphs.size() - 1), maxWidth, pass.lines);
        // Tested after the paragraph is added, so empty text gives one line and "a\n" gives two.
        if (nl >= text.size()) break;
        begin = nl + 1;
    }
}

// Counts the whole lines that fit the height, with half a pixel of tolerance. At line height and
// step 20, a 50 pixel box shows two lines (40) and not a third (60). The result is 0 when even the
// first is too tall.
int VisibleLineCount(const Pass& pass, const TextGenerationSettings& s) {
    const int total = static_cast<int>(pass.lines.size());
    if (s.verticalOverflow == VerticalWrapMode::Overflow) return total;
    const float height = s.generationExtents.y * pass.scale + 0.5f;
    int k = 0;
    while (k < total && pass.BlockHeight(k + 1) <= height) ++k;
    return k;
}

// The width is checked even for wrapped text, since a single character can be wider than the box.
// Trailing spaces do not count.
bool Fits(const Pass& pass, const TextGenerationSettings& s) {
    return pass.BlockHeight(static_cast<int>(pass.lines.size())) <= s.generationExtents.y * pass.scale + 0.5f &&
           pass.MaxLineWidth() <= s.generationExtents.x * pass.scale + 0.5f;
}

// Orders the runs of a line visually (bidi rule L2 on whole runs).
std::vector<const TextShaper::Run*> VisualRuns(const TextShaper::Paragraph& p, const LineRange& line) {
    std::vector<const TextShaper::Run*> runs;
    for (const auto& r : p.runs) {
        if (r.end > line.start && r.start < line.end) runs.push_back(&r);
    }
    // Without an odd level minOdd stays 255 and the loop below does not run, leaving the runs in
    // logical order.
    int maxLevel = 0, minOdd = 255;
    for (const auto* r : runs) {
        maxLevel = std::max(maxLevel, r->level);
        if (r->level & 1) minOdd = std::min(minOdd, r->level);
    }
    // Reverses each stretch at or above the level, from the highest down to the lowest odd one.
    // Runs A0 B1 C2 D1 E0 come out as A D C B E. The glyphs inside a run are not touched.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
        std::size_t i = 0;
        while (i < runs.size()) {
            if (runs[i]->level < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < runs.size() && runs[j]->level >= level) ++j;
            std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return runs;
}

// Null when there is no font, no face for the style, or a size below 1; callers then stop before
// shaping.
const Font* UsableFont(const TextGenerationSettings& s) {
    const Font* font = s.font ? s.font : Font::builtinFont();
    if (!font || font->Chain(s.fontStyle).empty() || s.fontSize < 1) return nullptr;
    return font;
}

// A pass at the settings' own size, for the preferred sizes.
bool MeasurePass(std::string_view text, const TextGenerationSettings& s, bool wrap, Pass& pass) {
    const Font* font = UsableFont(s);
    if (!font) return false;
    RichTextParser::Result parsed;
    RichTextParser::Parse(text, s.richText, s.color, parsed);
    RunPass(parsed, s, font, s.fontSize, wrap, pass);
    return true;
}

}  // namespace

std::uint64_t TextGenerator::layoutCount() { return g_layouts; }

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    // A failed layout is remembered too, because valid_ and lastResult_ are set before the font is
    // checked.
    if (valid_ && lastSettings_ == settings && lastText_ == text) return lastResult_;
    ++g_layouts;
    lastText_.assign(text);
    lastSettings_ = settings;
    valid_ = true;
    quads_.clear();
    lines_.clear();
    characters_.clear();
    extents_ = Rect();
    fontSizeUsed_ = settings.fontSize;
    lastResult_ = false;

    const Font* font = UsableFont(settings);
    if (!font) return false;

    RichTextParser::Result parsed;
    RichTextParser::Parse(text, settings.richText, settings.color, parsed);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;

    Pass pass;
    int size = settings.fontSize;
    if (settings.resizeTextForBestFit) {
        // A minimum above the maximum is lowered to it: 50 and 40 search just size 40.
        int lo = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
        int hi = std::max(lo, settings.resizeTextMaxSize);
        size = lo;
        // Binary search for the largest size that fits, taking it that smaller sizes fit whenever
        // a larger one does. size holds the best fit so far and stays at the minimum when nothing
        // fits. From 10 to 40 the first try is 25; if it fits, the next is 33.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            RunPass(parsed, settings, font, mid, wrap, pass);
            if (Fits(pass, settings)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    fontSizeUsed_ = size;
    // Needed after the search as well, since pass holds the last size tried, which may not be the
    // one chosen.
    RunPass(parsed, settings, font, size, wrap, pass);

    const float scale = pass.scale;
    const float widthPx = settings.generationExtents.x * scale;
    const float heightPx = settings.generationExtents.y * scale;
    const int alignment = std::clamp(settings.alignment, 0, 8);
    // Column and row of the 3 x 3 grid as fractions of the free space: alignment 5 gives 1 across
    // (right) and 0.5 down (middle).
    const float fracX = static_cast<float>(alignment % 3) * 0.5f;
    const float fracTop = static_cast<float>(alignment / 3) * 0.5f;
    const int visible = VisibleLineCount(pass, settings);
    const float topOffset = (heightPx - pass.BlockHeight(visible)) * fracTop;

    // Caret positions, filled per visible character, then spread to tags.
    std::vector<TextCharInfo> caret(parsed.text.size() + 1);
    // Marks which carets are placed. The extra slot stands for the position after the last
    // character.
    std::vector<bool> caretSet(parsed.text.size() + 1, false);
    float xMin = std::numeric_limits<float>::infinity(), yMin = xMin;
    float xMax = -xMin, yMax = -xMin;

    for (int li = 0; li < visible; ++li) {
        const LineRange& line = pass.lines[static_cast<std::size_t>(li)];
        const TextShaper::Paragraph& para = pass.paragraphs[static_cast<std::size_t>(line.paragraph)];
        const int base = pass.paragraphStart[static_cast<std::size_t>(line.paragraph)];
        const float top = heightPx - topOffset - pass.step * static_cast<float>(li);
        // Rounded while still in pixels, before the division by scale, so glyph pictures are
        // placed in whole pixel steps.
        const float baseline = std::round(top - pass.ascent);
        float pen = std::round((widthPx - line.width) * fracX);
        // In a right-to-left paragraph the trailing spaces lie left of the words, so the pen
        // starts further left and the words keep their alignment.
        if (para.baseLevel & 1) pen -= line.trailing;

        TextLineInfo info;
        // An empty line after a final line feed starts past the last parsed character, so it takes
        // the source length.
        info.startCharIdx = line.start + base < static_cast<int>(parsed.sourceIndex.size())
                                ? parsed.sourceIndex[static_cast<std::size_t>(line.start + base)]
                                : parsed.sourceLength;
        info.height = pass.lineHeight / scale;
        info.topY = top / scale;
        lines_.push_back(info);

        for (const TextShaper::Run* run : VisualRuns(para, line)) {
            const bool rtl = run->level & 1;
            for (const auto& g : run->glyphs) {
                // Shaping covers the whole paragraph, so a run can span several lines; glyphs of
                // the others are skipped without moving the pen.
                if (g.cluster < line.start || g.cluster >= line.end) continue;
                const std::size_t vi = static_cast<std::size_t>(base + g.cluster);
                if (!caretSet[vi]) {
                    // Right-to-left characters begin at their right edge, hence the added advance.
                    caret[vi].cursorPos = Vector2((rtl ? pen + g.advance : pen) / scale, baseline / scale);
                    caret[vi].charWidth = para.advances[static_cast<std::size_t>(g.cluster)] / scale;
                    caretSet[vi] = true;
                }
                const int embolden = font->NeedsSyntheticBold(settings.fontStyle, g.face)
                                         ? std::max(1, pass.pixelSize / 24)
                                         : 0;
                const GlyphAtlas::Entry& e = GlyphAtlas::Get(g.face, g.glyph, pass.pixelSize, embolden);
                // An entry without a texture makes no quad, but the pen still moves on by its
                // advance.
                if (e.texture) {
                    const float x0 = std::round(pen + g.xOffset) + static_cast<float>(e.left);
                    const float y1 = baseline + std::round(g.yOffset) + static_cast<float>(e.top);
                    const float x1 = x0 + static_cast<float>(e.width);
                    const float y0 = y1 - static_cast<float>(e.height);
                    TextGlyphQuad q;
                    // Corners go upper-left, upper-right, lower-right, lower-left; the UVs below
                    // must keep this order.
                    q.position[0] = {x0, y1};
                    q.position[1] = {x1, y1};
                    q.position[2] = {x1, y0};
                    q.position[3] = {x0, y0};
                    if (font->NeedsSyntheticItalic(settings.fontStyle, g.face)) {
                        // Shears about the baseline: a point 10 pixels above it moves 2 to the
                        // right, one below it moves left.
                        for (auto& p : q.position) p.x += (p.y - baseline) * kItalicSlant;
                    }
                    for (auto& p : q.position) {
                        p = p / scale;
                        xMin = std::min(xMin, p.x);
                        xMax = std::max(xMax, p.x);
                        yMin = std::min(yMin, p.y);
                        yMax = std::max(yMax, p.y);
                    }
                    q.uv[0] = {e.uvMin.x, e.uvMax.y};
                    q.uv[1] = {e.uvMax.x, e.uvMax.y};
                    q.uv[2] = {e.uvMax.x, e.uvMin.y};
                    q.uv[3] = {e.uvMin.x, e.uvMin.y};
                    q.color = parsed.colors[vi];
                    q.texture = e.texture;
                    q.characterIndex = parsed.sourceIndex[vi];
                    q.face = g.face;
                    q.glyphIndex = g.glyph;
                    quads_.push_back(q);
                }
                pen += g.advance;
            }
        }
        // Characters without a glyph of their own (ligature tails, line
        // ends) put the caret after the one before.
        for (int k = line.start; k <= line.end; ++k) {
            const std::size_t vi = static_cast<std::size_t>(base + k);
            if (vi >= caret.size() || caretSet[vi]) continue;
            // An empty line has no glyph to place its caret, so the position comes from the
            // alignment alone.
            if (k == line.start) {
                caret[vi].cursorPos = Vector2(std::round((widthPx - line.width) * fracX) / scale, baseline / scale);
            } else {
                const TextCharInfo& prev = caret[vi - 1];
                caret[vi].cursorPos = Vector2(prev.cursorPos.x + prev.charWidth, baseline / scale);
            }
            caretSet[vi] = true;
        }
    }
    // Without quads the limits are still infinite, so the empty rectangle set at the start is
    // kept.
    if (!quads_.empty()) extents_ = Rect::MinMaxRect(xMin, yMin, xMax, yMax);

    // One entry per source code point: tags take the caret of the next
    // drawn character.
    characters_.assign(static_cast<std::size_t>(parsed.sourceLength) + 1, TextCharInfo{});
    // For "<color=#ff0000>A</color>" the letter is source index 15: entries 0 to 15 take caret 0,
    // and 16 to 24 the end caret. Just entry 15 keeps a width, as tags take no room.
    std::size_t vi = 0;
    for (int si = 0; si <= parsed.sourceLength; ++si) {
        while (vi < parsed.sourceIndex.size() && parsed.sourceIndex[vi] < si) ++vi;
        const std::size_t from = std::min(vi, caret.size() - 1);
        characters_[static_cast<std::size_t>(si)] = caret[from];
        if (vi >= parsed.sourceIndex.size() || parsed.sourceIndex[vi] != si) {
            characters_[static_cast<std::size_t>(si)].charWidth = 0.0f;
        }
    }
    lastResult_ = true;
    return true;
}

// Measures without wrapping, at fontSize even when best fit is on, and leaves the last Populate's
// results alone.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    Pass pass;
    if (!MeasurePass(text, settings, false, pass)) return 0.0f;
    return pass.MaxLineWidth() / pass.scale;
}

// Counts all lines, even those Populate would cut off, wrapping at the extents' width if the
// settings ask for it.
float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Pass pass;
    if (!MeasurePass(text, settings, settings.horizontalOverflow == HorizontalWrapMode::Wrap, pass)) return 0.0f;
    return pass.BlockHeight(static_cast<int>(pass.lines.size())) / pass.scale;
}

}  // namespace engine
