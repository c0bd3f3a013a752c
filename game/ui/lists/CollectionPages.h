#pragma once
// The parts of a paged collection that do not depend on its keys: a page
// (a grid of item cells on an invisible touch catcher), its one-frame
// arrangement, opening the view at a page, the page nearest the view's
// centre, and the two page arrows.
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectOffset.h"

namespace LocalApplication {

class PageArrows;
class ScrollController;

class CollectionPages {
public:
    struct ArrowSettings {
        bool horizontal = true;
        // Half a page plus the spacing plus one unit: a snap target inside
        // the previous page.
        engine::Vector2 move;
        float offset = 0.0f;
        int autoClickStartTime = -1;
        int autoClickFrequency = -1;
        bool endless = false;
    };

    // An empty page under parent: items of itemSize in rows of columns.
    static engine::GameObject* MakePage(engine::Transform* parent, engine::Vector2 itemSize, engine::Vector2 itemSpace,
                                        const std::optional<engine::RectOffset>& itemPadding, int columns);
    // The page's grid places its items in this frame's layout and then
    // stays still.
    static void ArrangeOnce(engine::GameObject* page);
    // Hides the content until the end of the next frame, then shows it at
    // position.
    static void OpenAt(ScrollController* sc, engine::Vector2 position);
    // The index of the page under the viewport centre.
    static int NearestPage(const ScrollController* sc, bool horizontal, engine::Vector2 pageSize,
                           engine::Vector2 spacing, engine::RectOffset padding);
    // "right" (next) and "left" (previous) on the scroll object; a press
    // while a snap runs is ignored. The arrows' interactable state follows
    // pageCount and nearestPage every frame; null without a view.
    static PageArrows* MakeArrows(ScrollController* sc, const ArrowSettings& settings, std::function<int()> pageCount,
                           std::function<int()> nearestPage);
};

}  // namespace LocalApplication
