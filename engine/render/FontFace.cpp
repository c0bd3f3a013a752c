/*
 * Loads font files and draws their glyphs as coverage bitmaps. FontFace::Get is the way in: it
 * keeps one face per path and index in a registry, so the same file is shared by everyone who asks
 * for it. HarfBuzz maps characters to glyphs, while stb_truetype supplies the vertical metrics and
 * the bitmaps; both read the same bytes in data_, which must stay unchanged while the face exists.
 */
#include "engine/render/FontFace.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {

struct FontFace::Stb {
    stbtt_fontinfo info{};
};

namespace {

std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>>& Registry() {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
    return faces;
}

// Grows the coverage by radius pixels in every direction (max filter).
void Dilate(FontFace::Bitmap& bmp, int radius) {
    // The bitmap grows on both sides: 5 x 7 with radius 1 becomes 7 x 9.
    const int w = bmp.width + 2 * radius, h = bmp.height + 2 * radius;
    std::vector<std::uint8_t> wide(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < bmp.height; ++y) {
        for (int x = 0; x < bmp.width; ++x) {
            const std::uint8_t c = bmp.coverage[static_cast<std::size_t>(y) * bmp.width + x];
            if (!c) continue;
            // A source pixel's own place in the larger bitmap is (x + radius, y + radius), so
            // offsets from 0 to 2 * radius cover the square around it.
            for (int dy = 0; dy <= 2 * radius; ++dy) {
                for (int dx = 0; dx <= 2 * radius; ++dx) {
                    auto& d = wide[static_cast<std::size_t>(y + dy) * w + x + dx];
                    d = std::max(d, c);
                }
            }
        }
    }
    bmp.coverage = std::move(wide);
    bmp.width = w;
    bmp.height = h;
    // Moving the origin out by the same radius keeps the glyph where it was on the baseline.
    bmp.left -= radius;
    bmp.top += radius;
}

}  // namespace

FontFace* FontFace::Get(const std::string& path, int index) {
    auto key = std::make_pair(path, index);
    auto& reg = Registry();
    auto it = reg.find(key);
    if (it != reg.end()) return it->second.get();
    std::unique_ptr<FontFace> face(new FontFace());
    if (!face->Load(path, index)) face.reset();
    // Failures are remembered too, so a missing file is tried only once.
    FontFace* raw = face.get();
    reg.emplace(std::move(key), std::move(face));
    return raw;
}

FontFace::~FontFace() {
    // Load can give up before the HarfBuzz font is made, and Get then destroys such a face.
    if (hbFont_) hb_font_destroy(hbFont_);
}

bool FontFace::Load(const std::string& path, int index) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (data_.empty()) return false;
    const int offset = stbtt_GetFontOffsetForIndex(data_.data(), index);
    // Negative when the file is no font or its collection has no face of that index.
    if (offset < 0) return false;
    stb_ = std::make_unique<Stb>();
    if (!stbtt_InitFont(&stb_->info, data_.data(), offset)) return false;

    // READONLY means HarfBuzz uses the bytes in place instead of copying them.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(data_.data()),
                                     static_cast<unsigned>(data_.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    // The face holds its own reference to the blob, and the font one to the face, so the local
    // ones can be given up at once.
    hb_blob_destroy(blob);
    unitsPerEm_ = static_cast<int>(hb_face_get_upem(face));
    hbFont_ = hb_font_create(face);
    hb_face_destroy(face);
    // The metrics below divide by this value, so it must not be zero.
    if (unitsPerEm_ <= 0) unitsPerEm_ = 1000;

    stbtt_GetFontVMetrics(&stb_->info, &ascent_, &descent_, &lineGap_);
    path_ = path;
    index_ = index;
    static std::uint32_t nextId = 1;
    // Only faces that loaded get an id, counted from 1.
    id_ = nextId++;
    return true;
}

// Returns 0, the font's missing-glyph index, when the face lacks the character.
std::uint32_t FontFace::GlyphIndex(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph)) return 0;
    return glyph;
}

// Font units to pixels: an ascent of 900 at 1000 units per em and size 20 gives 18.
float FontFace::Ascent(float pixelSize) const { return ascent_ * pixelSize / unitsPerEm_; }
float FontFace::Descent(float pixelSize) const { return descent_ * pixelSize / unitsPerEm_; }
float FontFace::LineGap(float pixelSize) const { return lineGap_ * pixelSize / unitsPerEm_; }

bool FontFace::Rasterize(std::uint32_t glyph, float pixelSize, int emboldenPixels, Bitmap& out) const {
    out = Bitmap{};
    if (!stb_ || pixelSize <= 0.0f) return false;
    // Scales by the em size, as the metrics above do, so glyphs and line metrics agree.
    const float scale = stbtt_ScaleForMappingEmToPixels(&stb_->info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&stb_->info, static_cast<int>(glyph), scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // An empty bitmap still counts as success; false is kept for a face that is not loaded or a
    // size that is not positive.
    if (w <= 0 || h <= 0) return true;  // nothing to draw (a space)
    out.width = w;
    out.height = h;
    out.left = x0;
    // stb's y axis points down, so a box starting at y0 = -12 has its top 12 pixels above the
    // baseline.
    out.top = -y0;
    out.coverage.assign(static_cast<std::size_t>(w) * h, 0);
    stbtt_MakeGlyphBitmap(&stb_->info, out.coverage.data(), w, h, w, scale, scale, static_cast<int>(glyph));
    if (emboldenPixels > 0) Dilate(out, emboldenPixels);
    return true;
}

}  // namespace engine
