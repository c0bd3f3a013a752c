#pragma once
// The asset "HolesData" as the table compiler stores it: the hole layouts of
// the creatures' backs, each under the layout id it answers to.
#include <vector>

namespace LocalApplication {

struct HoleLayoutTable {
    static constexpr const char* fileName = "HolesData";
    // Layout ids index a table the game sizes from them, so they stay small.
    static constexpr int maxIndex = 4096;

    struct Layout {
        int index = -1;
        int holes = 0;
        // The single holes each multi-hole slot covers.
        std::vector<std::vector<int>> multiHoles;

        template <class Self, class V>
        static void VisitColumns(Self& self, V& v) {
            v("index", self.index);
            v("holes", self.holes);
            v("multiHoles", self.multiHoles);
        }
    };

    std::vector<Layout> layouts;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("layouts", self.layouts);
    }
};

}  // namespace LocalApplication
