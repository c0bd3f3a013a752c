/*
 * Draws a labelled overview picture of sprites: one headed block per group, with the entries in a
 * grid of kColumns. It works in two passes over the groups, the first adding up the height so that
 * the surface can be made, the second drawing from top to bottom. Both must count rows alike, or
 * the blocks would not fit the sheet.
 */
#include "tools/bundles/ContactSheet.h"

#include <cairo.h>

#include <algorithm>

namespace LocalApplication {

ArtImage ContactSheet::Draw(const std::vector<Group>& groups) {
    int height = 8;
    for (const auto& g : groups) {
        // Division rounding up: with 8 columns, 9 entries take (9 + 7) / 8 = 2 rows. An empty
        // group still gets the space of one row.
        const int rows = (static_cast<int>(g.entries.size()) + kColumns - 1) / kColumns;
        height += kHeader + std::max(1, rows) * kCellHeight;
    }
    ArtImage sheet(kColumns * kCellWidth + 16, height);
    cairo_t* cr = cairo_create(sheet.surface());
    cairo_set_source_rgb(cr, 0.56, 0.56, 0.56);
    cairo_paint(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

    double y = 8;
    for (const auto& g : groups) {
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
        cairo_set_font_size(cr, 18);
        cairo_move_to(cr, 10, y + 22);
        cairo_show_text(cr, (g.atlas + "  (" + std::to_string(g.entries.size()) + ")").c_str());
        y += kHeader;
        for (std::size_t i = 0; i < g.entries.size(); ++i) {
            const double cx = 8 + static_cast<double>(i % kColumns) * kCellWidth;
            const double cy = y + static_cast<double>(i / kColumns) * kCellHeight;
            const ArtImage* image = g.entries[i].image;
            // A lighter square shows the sprite's own extent.
            cairo_set_source_rgb(cr, 0.62, 0.62, 0.62);
            cairo_rectangle(cr, cx + (kCellWidth - kPicture) / 2.0, cy + 4, kPicture, kPicture);
            cairo_fill(cr);
            // An entry without a picture shows as an empty square with its name.
            if (image != nullptr) {
                // The 1.0 keeps small sprites at their own size; a picture twice as wide as
                // kPicture is drawn at 0.5.
                const double scale =
                    std::min({1.0, static_cast<double>(kPicture) / image->width(), static_cast<double>(kPicture) / image->height()});
                const double w = image->width() * scale;
                const double h = image->height() * scale;
                // The shift and scale apply to this picture only; without the restore, the label
                // and all later cells would be moved and shrunk too.
                cairo_save(cr);
                cairo_translate(cr, cx + (kCellWidth - w) / 2, cy + 4 + (kPicture - h) / 2);
                cairo_scale(cr, scale, scale);
                cairo_set_source_surface(cr, image->surface(), 0, 0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
            ArtImage::CentredText(cr, g.entries[i].name, cx + kCellWidth / 2.0, cy + kPicture + 18, 12, kCellWidth - 6);
        }
        const int rows = (static_cast<int>(g.entries.size()) + kColumns - 1) / kColumns;
        y += std::max(1, rows) * kCellHeight;
    }
    cairo_destroy(cr);
    // Completes any pending drawing, so that code reading the pixels directly sees the finished
    // sheet.
    cairo_surface_flush(sheet.surface());
    return sheet;
}

}  // namespace LocalApplication
