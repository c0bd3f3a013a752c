#pragma once
// A cell of the arrangement's creature choice, bound to a creature kind id:
// the kind's icon, or for the re-colourable creature (kind -1) the icons of
// the player's current pattern stacked; a tap starts the arrangement with
// that kind.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "game/ui/lists/ContentChanger.h"

namespace engine {
class Image;
}

namespace LocalApplication {

class HedgehogSelectContent : public ContentChanger<int> {
public:
    // Set in the template: one per re-colouring part type.
    std::vector<engine::Ref<engine::Image>> icons;
    // The box each icon is fitted into.
    engine::Vector2 iconBox{100.0f, 100.0f};

    // The cell's tap: only the arrangement scene starts anything.
    void Submit();

protected:
    void ChangeContent() override;
};

}  // namespace LocalApplication
