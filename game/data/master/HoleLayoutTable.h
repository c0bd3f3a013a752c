#pragma once
// The asset "HolesData" as the table compiler stores it: the hole layouts of
// the creatures' backs, each under the layout id it answers to.
#include <vector>

namespace LocalApplication {

struct HoleLayoutTable {
    static constexpr const char* fileName = "HolesData";
    // Layout ids index a table the game sizes from them, so they stay small.
    static constexpr int maxIndex = 4096;
    // The layouts the opening tutorial gives its two creatures: the player's
    // re-coloured one, and the one of kind 0.
    static constexpr int tutorialMixId = 30;
    static constexpr int tutorialSaltAndPepperId = 33;
    static constexpr int tutorialIds[] = {tutorialMixId, tutorialSaltAndPepperId};
    // A creature's back carries 1 to 12 single holes (the rarity weights
    // exist for no other count).
    static constexpr int minHoles = 1;
    static constexpr int maxHoles = 12;
    // A flower spanning a group takes 2 to 4 holes.
    static constexpr int minGroupHoles = 2;
    static constexpr int maxGroupHoles = 4;

    // Several neighbouring single holes that one bigger flower fills, and
    // the point where that flower stands.
    struct Group {
        std::vector<int> holes;
        std::vector<float> center;  // [x, y]

        template <class Self, class V>
        static void VisitColumns(Self& self, V& v) {
            v("holes", self.holes);
            v("center", self.center);
        }
    };

    struct Layout {
        int index = -1;
        // The single holes in order, each [x, y] in the back's space.
        std::vector<std::vector<float>> poses;
        std::vector<Group> multis;

        template <class Self, class V>
        static void VisitColumns(Self& self, V& v) {
            v("index", self.index);
            v("poses", self.poses);
            v("multis", self.multis);
        }
    };

    std::vector<Layout> layouts;

    template <class Self, class V>
    static void VisitColumns(Self& self, V& v) {
        v("layouts", self.layouts);
    }
};

}  // namespace LocalApplication
