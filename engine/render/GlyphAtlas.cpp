/*
 * Turns glyphs into rectangles on shared textures and remembers the result. A request is looked up
 * by face id, glyph, size and emboldening; on a miss the face rasterises a bitmap, the newest page
 * finds room for it, and the pixels are copied in before the entry is stored. Lookups, pages and
 * the counter share one static state without a lock, so calls must not overlap between threads.
 */
#include "engine/render/GlyphAtlas.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FontFace.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

struct Key {
    std::uint32_t face;
    std::uint32_t glyph;
    int size;
    int embolden;
    bool operator==(const Key& o) const {
        return face == o.face && glyph == o.glyph && size == o.size && embolden == o.embolden;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        // Bit ranges may overlap: size 1 with embolden 0 and size 0 with embolden 16 both
        // contribute 16. That costs only a collision, because equality compares every field.
        std::uint64_t h = (static_cast<std::uint64_t>(k.face) << 40) ^ (static_cast<std::uint64_t>(k.glyph) << 16) ^
                          (static_cast<std::uint64_t>(k.size) << 4) ^ static_cast<std::uint64_t>(k.embolden);
        return std::hash<std::uint64_t>()(h);
    }
};

// Glyphs go onto shelves: rows filled left to right, a new row above the
// tallest glyph of the row below when one is full.
struct Page {
    std::shared_ptr<Texture2D> texture;
    int shelfY = 0;
    int shelfHeight = 0;
    int cursorX = 0;

    // On an empty page a 20 x 30 glyph lands at (1, 1) and leaves the cursor at 21, so the next
    // one starts at x 22 with one clear pixel between them. The shelf may have advanced even when
    // the result is false.
    bool Place(int w, int h, int& x, int& y) {
        if (cursorX + w + kPadding > kPageSize) {
            shelfY += shelfHeight + kPadding;
            shelfHeight = 0;
            cursorX = 0;
        }
        if (shelfY + h + kPadding > kPageSize || w + kPadding > kPageSize) return false;
        x = cursorX + kPadding;
        y = shelfY + kPadding;
        cursorX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

struct AtlasState {
    std::unordered_map<Key, GlyphAtlas::Entry, KeyHash> glyphs;
    std::vector<Page> pages;
    std::uint64_t rasterized = 0;
};

AtlasState& State() {
    static AtlasState s;
    return s;
}

// Adding a page can move the vector's elements, so Page pointers and references taken earlier must
// not be used afterwards.
Page& NewPage() {
    Page p;
    p.texture = std::make_shared<Texture2D>(kPageSize, kPageSize, TextureFormat::RGBA32);
    p.texture->SetName("glyphs");
    p.texture->SetWrapMode(TextureWrapMode::Clamp);
    State().pages.push_back(std::move(p));
    return State().pages.back();
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const FontFace* face, std::uint32_t glyph, int pixelSize,
                                         int emboldenPixels) {
    static const Entry kEmpty{};
    if (!face) return kEmpty;
    auto& s = State();
    const Key key{face->id(), glyph, pixelSize, emboldenPixels};
    auto it = s.glyphs.find(key);
    // Map elements stay where they are when the table grows, so returned references hold until
    // Clear.
    if (it != s.glyphs.end()) return it->second;

    Entry e;
    FontFace::Bitmap bmp;
    ++s.rasterized;
    // A failed or blank glyph skips this block but is still cached, with a null texture, so it is
    // not rasterised again.
    if (face->Rasterize(glyph, static_cast<float>(pixelSize), emboldenPixels, bmp) && bmp.width > 0) {
        e.width = bmp.width;
        e.height = bmp.height;
        e.left = bmp.left;
        e.top = bmp.top;
        int x = 0, y = 0;
        // Room left on older pages is not revisited.
        Page* page = s.pages.empty() ? &NewPage() : &s.pages.back();
        if (!page->Place(bmp.width, bmp.height, x, y)) {
            page = &NewPage();
            if (!page->Place(bmp.width, bmp.height, x, y)) page = nullptr;  // larger than a page
        }
        if (page) {
            // Bitmap rows are top-down; texture rows start at the bottom.
            std::vector<Color32> px(static_cast<std::size_t>(bmp.width) * bmp.height);
            for (int row = 0; row < bmp.height; ++row) {
                for (int col = 0; col < bmp.width; ++col) {
                    const std::uint8_t c = bmp.coverage[static_cast<std::size_t>(row) * bmp.width + col];
                    // For a bitmap 10 rows high, row 0 goes to row 9.
                    px[static_cast<std::size_t>(bmp.height - 1 - row) * bmp.width + col] = Color32(255, 255, 255, c);
                }
            }
            page->texture->SetPixels32(x, y, bmp.width, bmp.height, px);
            page->texture->ApplyRows(y, y + bmp.height);
            e.texture = page->texture.get();
            e.uvMin = Vector2(static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize);
            e.uvMax = Vector2(static_cast<float>(x + bmp.width) / kPageSize,
                              static_cast<float>(y + bmp.height) / kPageSize);
        }
    }
    return s.glyphs.emplace(key, e).first->second;
}

std::uint64_t GlyphAtlas::rasterizedCount() { return State().rasterized; }
int GlyphAtlas::pageCount() { return static_cast<int>(State().pages.size()); }

// Invalidates every cached reference Get has returned, and the pages let go of their textures, so
// callers must fetch entries again.
void GlyphAtlas::Clear() {
    auto& s = State();
    s.glyphs.clear();
    s.pages.clear();
    s.rasterized = 0;
}

}  // namespace engine
