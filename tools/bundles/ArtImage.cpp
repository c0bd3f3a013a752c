/*
 * Draws small pictures with Cairo and hands out their pixels. An image starts as an empty surface,
 * or from an SVG or a labelled tile, and can then be pasted onto another, cropped or shrunk to
 * fit. Each image owns its surface, and moving it leaves the old object without one. Cairo holds
 * premultiplied colour, so the export goes through one conversion to plain RGBA with the bottom
 * row first, and the PNG writer turns those rows round again. Drawing is flushed before a method
 * reads the pixels directly.
 */
#include "tools/bundles/ArtImage.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/render/PngEncoder.h"

namespace LocalApplication {
namespace {

// Cairo joins each arc to the end of the one before with a straight line, which makes the sides.
// The new sub-path keeps it from also drawing a line from an earlier current point.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

}  // namespace

// Centres the ink of the text, not its advance width, on the given point. Text that is too wide is
// shrunk in proportion: at size 20, a width of 200 with 100 allowed gives size 10. It is then
// measured again, because the position needs the extents of the final size.
void ArtImage::CentredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double maxWidth) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    if (ext.width > maxWidth && ext.width > 0) {
        size *= maxWidth / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text.c_str(), &ext);
    }
    // Cairo places text by its baseline origin, so the bearings are taken off: with cx 50, width
    // 20 and bearing 2 the origin is 38 and the ink runs from 40 to 60.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, text.c_str());
}

// Sizes below 1 are raised to 1, so later code can divide by them. The surface is created from the
// members, so width_ and height_ must be declared before it.
ArtImage::ArtImage(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_)) {}

ArtImage::~ArtImage() {
    if (surface_) cairo_surface_destroy(surface_);
}

ArtImage::ArtImage(ArtImage&& other) noexcept
    : width_(other.width_), height_(other.height_), surface_(other.surface_) {
    // The surface has one owner; without this both destructors would destroy it.
    other.surface_ = nullptr;
}

ArtImage& ArtImage::operator=(ArtImage&& other) noexcept {
    // Assigning an image to itself would otherwise destroy the very surface it is about to keep.
    if (this != &other) {
        if (surface_) cairo_surface_destroy(surface_);
        width_ = other.width_;
        height_ = other.height_;
        surface_ = other.surface_;
        other.surface_ = nullptr;
    }
    return *this;
}

std::optional<ArtImage> ArtImage::FromSvg(const std::filesystem::path& file, int width, int height,
                                          std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromSvgText(data, file.string(), width, height, error);
}

// The file name in where is used for messages only. On failure the error text is copied before the
// GError that owns it is freed, and error itself may be null.
std::optional<ArtImage> ArtImage::FromSvgText(const std::string& data, const std::string& where, int width,
                                              int height, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &gerror);
    if (!handle) {
        if (error) *error = where + ": " + (gerror ? gerror->message : "not an SVG");
        if (gerror) g_error_free(gerror);
        return std::nullopt;
    }
    ArtImage image(width, height);
    cairo_t* cr = cairo_create(image.surface_);
    const RsvgRectangle viewport{0, 0, static_cast<double>(image.width_), static_cast<double>(image.height_)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    // The context and the handle are released before the result is looked at, so both outcomes
    // free them. On failure the surface goes with image.
    g_object_unref(handle);
    if (!ok) {
        if (error) *error = where + ": " + (gerror ? gerror->message : "cannot be drawn");
        if (gerror) g_error_free(gerror);
        return std::nullopt;
    }
    cairo_surface_flush(image.surface_);
    return image;
}

ArtImage ArtImage::Tile(const std::string& label, const std::string& mark, int width, int height, std::uint32_t rgb) {
    ArtImage image(width, height);
    cairo_t* cr = cairo_create(image.surface_);
    const double w = image.width_;
    const double h = image.height_;
    const double r = std::max(1.0, std::min(w, h) * 0.15);
    const double inset = std::min(1.0, std::min(w, h) / 8);
    // The outline is inset so that its stroke is less cut off at the border, and the radius is
    // capped at half the inner side so that the corner arcs cannot overlap. A 100 by 40 tile gets
    // inset 1 and radius 6; a 1 by 1 tile gets inset 0.125 and radius 0.375.
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, std::min(r, std::min(w, h) / 2 - inset));
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 0.9);
    // Keeps the path, because the stroke below draws the outline along it.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.2, 0.2, 0.2, 0.8);
    cairo_set_line_width(cr, std::max(1.0, std::min(w, h) / 48));
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    const double size = std::min(h * 0.3, 28.0);
    // The label sits in the middle when it is alone and moves up to 42 percent of the height to
    // make room for a mark. At height 60 its size is 18; from about 94 upwards it stays at 28.
    CentredText(cr, label, w / 2, mark.empty() ? h / 2 : h * 0.42, size, w * 0.9);
    if (!mark.empty()) CentredText(cr, mark, w / 2, h * 0.72, size * 0.7, w * 0.9);
    cairo_destroy(cr);
    cairo_surface_flush(image.surface_);
    return image;
}

void ArtImage::Blit(const ArtImage& source, int x, int y) {
    cairo_t* cr = cairo_create(surface_);
    // Replaces the pixels instead of blending, so transparent parts of the source also clear what
    // was there. The rectangle is what limits this to the source's area; a plain paint would clear
    // the rest of the target too.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.surface_, x, y);
    cairo_rectangle(cr, x, y, source.width_, source.height_);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

std::vector<std::uint8_t> ArtImage::EncodePng() const {
    // The engine's one PNG writer takes rows top first.
    const std::vector<std::uint8_t> bottomUp = RgbaRowsBottomUp();
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // Row y is taken from the mirrored position: with height 3, row 0 comes from row 2 of the
    // bottom-up data.
    for (int y = 0; y < height_; ++y)
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(height_ - 1 - y)),
                    stride, topDown.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y)));
    return engine::PngEncoder::Encode(width_, height_, 4, topDown, static_cast<int>(stride));
}

// Counts the rows down to the lowest one with a pixel that is not fully transparent: if that is
// row 6, the result is 7. Row 0 need not be scanned, since an empty image and one drawn in its
// first row both give 1.
int ArtImage::DrawnHeight() const {
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = height_ - 1; y > 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            if ((row[x] >> 24) != 0) return y + 1;
        }
    }
    return 1;
}

ArtImage ArtImage::Cropped(int x, int y, int w, int h) const {
    ArtImage out(w, h);
    cairo_t* cr = cairo_create(out.surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The negative offset moves the point x, y to the new origin. Parts of the crop that lie
    // beyond this image stay transparent.
    cairo_set_source_surface(cr, surface_, -x, -y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface_);
    return out;
}

ArtImage ArtImage::FittedInto(int w, int h) const {
    ArtImage out(w, h);
    // The 1.0 means an image is never enlarged. 200 by 100 into 50 by 50 gives scale 0.25, so it
    // is drawn 50 by 25 with 12.5 free above and below.
    const double scale = std::min({1.0, static_cast<double>(out.width_) / width_, static_cast<double>(out.height_) / height_});
    cairo_t* cr = cairo_create(out.surface_);
    // Translated before scaling, so the offset is in pixels of the output.
    cairo_translate(cr, (out.width_ - width_ * scale) / 2, (out.height_ - height_ * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface_, 0, 0);
    // The filter belongs to the pattern that set_source_surface has just created, so it must be
    // set after that call.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out.surface_);
    return out;
}

std::vector<std::uint8_t> ArtImage::RgbaRowsBottomUp() const {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    // Rows are stepped by Cairo's own stride, which need not equal four bytes times the width.
    const int stride = cairo_image_surface_get_stride(surface_);
    std::uint8_t* dst = out.data();
    for (int y = height_ - 1; y >= 0; --y) {
        // Cairo keeps native-endian premultiplied ARGB words.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            std::uint32_t r = (p >> 16) & 0xFF;
            std::uint32_t g = (p >> 8) & 0xFF;
            std::uint32_t b = p & 0xFF;
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // be a division by zero.
            if (a == 0) {
                r = g = b = 0;
            } else if (a < 255) {
                // Undoes the premultiplication, with a / 2 added to round to nearest: red 64 at
                // alpha 128 gives (16320 + 64) / 128 = 128. A premultiplied channel is at most a,
                // so the result stays within 255.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            *dst++ = static_cast<std::uint8_t>(r);
            *dst++ = static_cast<std::uint8_t>(g);
            *dst++ = static_cast<std::uint8_t>(b);
            *dst++ = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

}  // namespace LocalApplication
