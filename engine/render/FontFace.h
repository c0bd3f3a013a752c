#pragma once
// One face of a font file (a .ttf/.otf, or one face of a .ttc collection):
// the HarfBuzz font that shapes with it and the stb_truetype face that
// rasterises its glyphs. Faces are loaded once and shared by every Font
// whose fallback chain names them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_font_t;

namespace engine {

class FontFace {
public:
    // The shared face of that file and collection index; null when the
    // file cannot be read or parsed.
    static FontFace* Get(const std::string& path, int index = 0);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    int index() const { return index_; }
    // Small unique number, used in glyph cache keys.
    std::uint32_t id() const { return id_; }

    // Glyph of the code point in the face's character map; 0 when absent.
    std::uint32_t GlyphIndex(char32_t codepoint) const;
    bool HasCharacter(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }

    // Vertical metrics in pixels at an em size of pixelSize (descent is
    // negative, as fonts store it).
    float Ascent(float pixelSize) const;
    float Descent(float pixelSize) const;
    float LineGap(float pixelSize) const;

    // HarfBuzz font at its design units; callers set the scale they shape at.
    hb_font_t* hbFont() const { return hbFont_; }

    // Coverage bitmap of one glyph at an em size of pixelSize: width x
    // height bytes, top row first; (left, top) is the bitmap's offset from
    // the pen position on the baseline, y upwards. emboldenPixels > 0
    // thickens the strokes (bold drawn with a face that has no bold).
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    bool Rasterize(std::uint32_t glyph, float pixelSize, int emboldenPixels, Bitmap& out) const;

private:
    FontFace() = default;
    bool Load(const std::string& path, int index);

    std::string path_;
    int index_ = 0;
    std::uint32_t id_ = 0;
    std::vector<unsigned char> data_;
    struct Stb;
    std::unique_ptr<Stb> stb_;
    hb_font_t* hbFont_ = nullptr;
    int unitsPerEm_ = 1000;
    int ascent_ = 0;
    int descent_ = 0;
    int lineGap_ = 0;
};

}  // namespace engine
