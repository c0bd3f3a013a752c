#pragma once
// Places rectangles on as few atlas pages as stb_rect_pack manages, each page
// at most maxSide square and trimmed to the height it uses.
#include <optional>
#include <vector>

namespace LocalApplication {

class AtlasPacker {
public:
    struct Size {
        int width = 0;
        int height = 0;
    };
    // Top-left corner on its page, y counted down from the top.
    struct Placement {
        int page = 0;
        int x = 0;
        int y = 0;
    };
    struct Result {
        std::vector<Size> pages;
        std::vector<Placement> placements;  // one per input size, same order
    };

    // padding pixels are kept free around every rectangle. nullopt when a
    // rectangle cannot fit on a page at all.
    static std::optional<Result> Pack(const std::vector<Size>& sizes, int maxSide, int padding);
};

}  // namespace LocalApplication
