#pragma once
// A picture being built for a bundle: a cairo ARGB32 surface with the ways
// the build makes one (an SVG drawn at a given size, or a generated tile)
// and its PNG form.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace LocalApplication {

class ArtImage {
public:
    ArtImage(int width, int height);
    ~ArtImage();
    ArtImage(ArtImage&& other) noexcept;
    ArtImage& operator=(ArtImage&& other) noexcept;
    ArtImage(const ArtImage&) = delete;
    ArtImage& operator=(const ArtImage&) = delete;

    // The SVG drawn to fill width x height (its aspect ratio kept, centred);
    // nullopt when the file cannot be read or parsed (error says why).
    static std::optional<ArtImage> FromSvg(const std::filesystem::path& file, int width, int height,
                                           std::string* error);
    // The same from the SVG's text; where names it in errors.
    static std::optional<ArtImage> FromSvgText(const std::string& svg, const std::string& where, int width, int height,
                                               std::string* error);
    // The stand-in for art not drawn yet: label on a rounded rectangle of
    // colour rgb (0xRRGGBB), with a small mark (such as the language) below.
    static ArtImage Tile(const std::string& label, const std::string& mark, int width, int height, std::uint32_t rgb);

    int width() const { return width_; }
    int height() const { return height_; }
    // Copies source into this picture with its top-left corner at (x, y),
    // counted from the top.
    void Blit(const ArtImage& source, int x, int y);
    std::vector<std::uint8_t> EncodePng() const;

    // Rows below the lowest one with any drawn pixel are dropped (at least
    // one row stays).
    int DrawnHeight() const;
    // A copy of the block at (x, y) of size w x h, counted from the top.
    ArtImage Cropped(int x, int y, int w, int h) const;
    // Scaled down to fit w x h (never up), centred on a clear w x h picture.
    ArtImage FittedInto(int w, int h) const;
    // The pixels as the textures keep them: straight (not premultiplied)
    // RGBA bytes, the bottom row first.
    std::vector<std::uint8_t> RgbaRowsBottomUp() const;

    // Draws text centred at (cx, cy) in the current source colour, shrunk to
    // fit maxWidth.
    static void CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth);

    // For drawing onto the picture with cairo.
    cairo_surface_t* surface() const { return surface_; }

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
};

}  // namespace LocalApplication
