/*
 * Turns a paragraph of code points into positioned glyphs, in stages that each feed the next. A
 * UTF-16 copy goes to ICU for bidi levels and line-break positions, and both results are mapped
 * back to code point indices. Then each code point gets a face and a script, and stretches where
 * face, level and script agree become runs that HarfBuzz shapes one by one. The ICU objects and
 * the HarfBuzz buffer are shared by all calls, so two Shape calls must not overlap.
 */
#include "engine/render/TextShaper.h"

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/ubrk.h>

#include <algorithm>
#include <string>

#include "engine/core/Utf.h"
#include "engine/render/Font.h"
#include "engine/render/FontFace.h"

namespace engine {

namespace {

// ZWNJ and ZWJ have the general category "format", so the category test alone would miss them and
// a joiner could end up in another face than its neighbours.
bool IsJoiningMark(char32_t c) {
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF)) return true;
    const hb_unicode_general_category_t cat = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return cat == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           cat == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK || cat == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

// Kept alive between calls so that shaping a paragraph does not open ICU objects again. Either ICU
// pointer may be null after a failed open; Shape then leaves out that stage.
struct IcuObjects {
    UBiDi* bidi = nullptr;
    UBreakIterator* lines = nullptr;
    hb_buffer_t* buffer = nullptr;
    IcuObjects() {
        bidi = ubidi_open();
        UErrorCode status = U_ZERO_ERROR;
        lines = ubrk_open(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) lines = nullptr;
        buffer = hb_buffer_create();
    }
    ~IcuObjects() {
        if (bidi) ubidi_close(bidi);
        if (lines) ubrk_close(lines);
        hb_buffer_destroy(buffer);
    }
};

IcuObjects& Icu() {
    static IcuObjects objects;
    return objects;
}

}  // namespace

// A cheap filter that decides whether the bidi pass runs at all. It may say yes too often (U+FEFF
// lies inside the last presentation-form range), which costs only a pass that finds level 0. The
// four single values are the marks and controls RLM, RLE, RLO and RLI.
bool TextShaper::IsRtlCandidate(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
           (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF) || c == 0x200F || c == 0x202B ||
           c == 0x202E || c == 0x2067;
}

void TextShaper::Shape(std::span<const char32_t> text, const Font& font, FontStyle style, int pixelSize,
                       Paragraph& out) {
    const int n = static_cast<int>(text.size());
    out.text.assign(text.begin(), text.end());
    out.runs.clear();
    out.advances.assign(static_cast<std::size_t>(n), 0.0f);
    // One slot more than the text, so that index n can be asked too; it stays false.
    out.breakBefore.assign(static_cast<std::size_t>(n) + 1, false);
    out.baseLevel = 0;
    if (n == 0) return;
    const auto& chain = font.Chain(style);
    // The arrays above already have their full size here, so a caller may index them even when
    // there are no runs.
    if (chain.empty()) return;

    // UTF-16 copy for ICU, with the code point index of every unit.
    std::u16string u16;
    std::vector<int> unitToCp;
    u16.reserve(static_cast<std::size_t>(n));
    unitToCp.reserve(static_cast<std::size_t>(n));
    bool rtl = false;
    for (int i = 0; i < n; ++i) {
        const char32_t c = text[static_cast<std::size_t>(i)];
        rtl = rtl || IsRtlCandidate(c);
        Utf::AppendUtf16(u16, c);
        // Gives every unit just appended the index i. For "a" followed by U+1F600 the string has
        // three units and the map is 0, 1, 1.
        unitToCp.resize(u16.size(), i);
    }
    const int units = static_cast<int>(u16.size());

    std::vector<int> levels(static_cast<std::size_t>(n), 0);
    IcuObjects& icu = Icu();
    if (rtl && icu.bidi) {
        UErrorCode status = U_ZERO_ERROR;
        // UBIDI_DEFAULT_LTR takes the paragraph direction from the first strong character and
        // falls back to left-to-right when there is none.
        ubidi_setPara(icu.bidi, u16.data(), units, UBIDI_DEFAULT_LTR, nullptr, &status);
        if (U_SUCCESS(status)) {
            const UBiDiLevel* lv = ubidi_getLevels(icu.bidi, &status);
            if (U_SUCCESS(status) && lv) {
                for (int u = 0; u < units; ++u) levels[static_cast<std::size_t>(unitToCp[u])] = lv[u];
            }
            out.baseLevel = ubidi_getParaLevel(icu.bidi) & 1;
        }
    }

    if (icu.lines) {
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(icu.lines, u16.data(), units, &status);
        if (U_SUCCESS(status)) {
            for (int32_t b = ubrk_first(icu.lines); b != UBRK_DONE; b = ubrk_next(icu.lines)) {
                // ICU also reports the start and the end of the text as boundaries; neither is a
                // break inside the paragraph.
                if (b > 0 && b < units) out.breakBefore[static_cast<std::size_t>(unitToCp[b])] = true;
            }
        }
        // The iterator outlives this call but u16 does not, so it must not keep pointing at the
        // string.
        ubrk_setText(icu.lines, nullptr, 0, &status);
    }

    // Face and script per code point. Marks and joiners stay with the
    // character they attach to; a character no face has is drawn with the
    // first face (its missing-glyph box).
    std::vector<FontFace*> faces(static_cast<std::size_t>(n), nullptr);
    std::vector<hb_script_t> scripts(static_cast<std::size_t>(n), HB_SCRIPT_COMMON);
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    for (int i = 0; i < n; ++i) {
        const char32_t c = text[static_cast<std::size_t>(i)];
        FontFace* face = nullptr;
        // A mark in another face than its base would split the run, and HarfBuzz could not place
        // it on the base.
        if (i > 0 && IsJoiningMark(c)) face = faces[static_cast<std::size_t>(i - 1)];
        if (!face) face = font.FaceFor(c, style);
        if (!face) face = chain.front();
        faces[static_cast<std::size_t>(i)] = face;
        scripts[static_cast<std::size_t>(i)] = hb_unicode_script(ufuncs, c);
    }
    // Common and inherited characters (spaces, digits, marks) join the
    // script around them.
    hb_script_t last = HB_SCRIPT_INVALID;
    // The forward pass hands each script on to the neutral characters after it. Those before the
    // first real script are left for the backward pass: "1 a" is still Common, Common, Latin here
    // and becomes all Latin below. Text with no real script stays as it is.
    for (auto& s : scripts) {
        if (s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN) {
            if (last != HB_SCRIPT_INVALID) s = last;
        } else {
            last = s;
        }
    }
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
        if (*it == HB_SCRIPT_COMMON || *it == HB_SCRIPT_INHERITED || *it == HB_SCRIPT_UNKNOWN) {
            if (last != HB_SCRIPT_INVALID) *it = last;
        } else {
            last = *it;
        }
    }

    hb_buffer_t* buf = icu.buffer;
    // HarfBuzz positions come back in 1/64 pixel at this scale, hence the divisions by 64 below:
    // an x_advance of 640 is 10 pixels.
    const int scale = pixelSize * 64;
    int start = 0;
    while (start < n) {
        int end = start + 1;
        const std::size_t s0 = static_cast<std::size_t>(start);
        while (end < n && faces[static_cast<std::size_t>(end)] == faces[s0] &&
               levels[static_cast<std::size_t>(end)] == levels[s0] && scripts[static_cast<std::size_t>(end)] == scripts[s0]) {
            ++end;
        }
        Run run;
        run.start = start;
        run.end = end;
        run.level = levels[s0];

        hb_buffer_reset(buf);
        // The whole paragraph is passed with the run as a window into it. Letters at the run's
        // edges thus see their neighbours for contextual forms, and clusters count from the start
        // of the paragraph, not of the run.
        hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(text.data()), n,
                            static_cast<unsigned>(start), end - start);
        hb_buffer_set_direction(buf, (run.level & 1) ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buf, scripts[s0]);
        hb_buffer_set_language(buf, hb_language_get_default());
        hb_font_t* hbFont = faces[s0]->hbFont();
        hb_font_set_scale(hbFont, scale, scale);
        hb_shape(hbFont, buf, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        run.glyphs.reserve(count);
        for (unsigned g = 0; g < count; ++g) {
            Glyph gl;
            gl.face = faces[s0];
            gl.glyph = info[g].codepoint;
            gl.cluster = std::clamp(static_cast<int>(info[g].cluster), start, end - 1);
            gl.advance = pos[g].x_advance / 64.0f;
            gl.xOffset = pos[g].x_offset / 64.0f;
            gl.yOffset = pos[g].y_offset / 64.0f;
            // Glyphs of one cluster add up on one code point. When a ligature merges code points 3
            // and 4, index 3 gets the whole advance and index 4 stays 0.
            out.advances[static_cast<std::size_t>(gl.cluster)] += gl.advance;
            run.glyphs.push_back(gl);
        }
        out.runs.push_back(std::move(run));
        start = end;
    }
}

}  // namespace engine
