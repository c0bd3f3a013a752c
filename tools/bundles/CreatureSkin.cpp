#include "tools/bundles/CreatureSkin.h"

#include <cairo.h>

namespace LocalApplication {

std::array<float, 4> CreatureSkin::CellUv(std::size_t index, std::size_t poseCount) {
    const float rows = static_cast<float>(std::max(1, Rows(poseCount)));
    const float column = static_cast<float>(index % kColumns);
    const float row = static_cast<float>(index / kColumns);
    return {column / kColumns, 1.0f - (row + 1.0f) / rows, (column + 1.0f) / kColumns, 1.0f - row / rows};
}

ArtImage CreatureSkin::Compose(const std::vector<const ArtImage*>& poses) {
    ArtImage skin(Width(), Height(poses.size()));
    for (std::size_t i = 0; i < poses.size(); ++i) {
        if (!poses[i]) continue;
        const int x = static_cast<int>(i % kColumns) * kCellPixels;
        const int y = static_cast<int>(i / kColumns) * kCellPixels;
        skin.Blit(poses[i]->FittedInto(kCellPixels, kCellPixels), x, y);
    }
    // A clear frame round every cell: a pose drawn up to its edge (a mound of
    // earth) would otherwise bleed into the neighbour's quad when filtered.
    cairo_t* cr = cairo_create(skin.surface());
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    for (int x = 0; x <= skin.width(); x += kCellPixels) {
        cairo_rectangle(cr, x - kGutter, 0, 2 * kGutter, skin.height());
    }
    for (int y = 0; y <= skin.height(); y += kCellPixels) {
        cairo_rectangle(cr, 0, y - kGutter, skin.width(), 2 * kGutter);
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(skin.surface());
    return skin;
}

}  // namespace LocalApplication
