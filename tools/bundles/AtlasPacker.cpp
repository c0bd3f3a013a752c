/*
 * Spreads rectangles over square bins, one bin per round: what stb_rect_pack leaves unplaced is
 * the input of the next round. Each rectangle carries its input index as its id, so placements
 * land in input order whatever order the packer works in. A page then shrinks to the extent its
 * rectangles reach.
 */
#include "tools/bundles/AtlasPacker.h"

#include <algorithm>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

namespace LocalApplication {

std::optional<AtlasPacker::Result> AtlasPacker::Pack(const std::vector<Size>& sizes, int maxSide, int padding) {
    Result result;
    result.placements.resize(sizes.size());
    std::vector<stbrp_rect> pending;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int w = sizes[i].width + 2 * padding;
        const int h = sizes[i].height + 2 * padding;
        // Every rectangle let through fits an empty page, so each round below places at least one
        // and the loop ends.
        if (sizes[i].width < 1 || sizes[i].height < 1 || w > maxSide || h > maxSide) return std::nullopt;
        pending.push_back(stbrp_rect{static_cast<int>(i), w, h, 0, 0, 0});
    }
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(maxSide));
    while (!pending.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, maxSide, maxSide, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, pending.data(), static_cast<int>(pending.size()));
        const int page = static_cast<int>(result.pages.size());
        Size used;
        std::vector<stbrp_rect> left;
        for (const auto& r : pending) {
            if (!r.was_packed) {
                left.push_back(r);
                continue;
            }
            // The packed box includes the padding: with padding 2, a box put at x 0 holds its
            // picture from x 2.
            result.placements[static_cast<std::size_t>(r.id)] = {page, r.x + padding, r.y + padding};
            used.width = std::max(used.width, r.x + r.w);
            used.height = std::max(used.height, r.y + r.h);
        }
        // Sizes in multiples of 4 suit texture uploads.
        used.width = (used.width + 3) / 4 * 4;
        // Rounds up, so 101 becomes 104 and 104 stays.
        used.height = (used.height + 3) / 4 * 4;
        result.pages.push_back(used);
        pending = std::move(left);
    }
    return result;
}

}  // namespace LocalApplication
