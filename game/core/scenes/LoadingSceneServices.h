#pragma once
// What the loading scene asks of the garden and the picture book: the
// wandering visitor's choice, the two collaboration guests and the picture
// book's remembered entry. The garden and the picture book plug theirs in
// at start-up; until then no visitor is chosen, there are no guests and
// nothing is remembered.
#include <functional>

namespace LocalApplication {

class LoadingSceneServices {
public:
    // One collaboration guest; a guest with neither function does not exist.
    struct Guest {
        // Comes, at a random one of its positions; false when it has none.
        std::function<bool()> generate;
        // Is absent.
        std::function<void()> remove;
    };

    // Keeps, makes or drops the garden's wandering visitor.
    static std::function<void()> choiceFreeChara;
    // The guest drawn by bloomed foxtails (flower kind 1112), and the one
    // drawn by four-leaf clovers (flower kind 1105).
    static Guest mivi;
    static Guest garuno;
    // Forgets the picture-book entry to open directly.
    static std::function<void()> clearIllustrationDetail;

    // Back to the defaults.
    static void Reset();
};

}  // namespace LocalApplication
