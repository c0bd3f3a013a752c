/*
 * Turns sideways scrolling off, has AddLineLayout set up the column, and passes on the vertical
 * part of uiSpacing if that yields a layout.
 */
#include "game/ui/lists/VerticalListBuilder.h"

#include "game/ui/lists/VerticalLayoutController.h"

namespace LocalApplication {

void VerticalListBuilder::SetLayout(ScrollController* sc, engine::Rect rect) {
    sc->SetHorizontal(false);
    if (auto* layout = AddLineLayout<VerticalLayoutController>(sc, infinity, justFit, rect.width, true)) {
        layout->spacing = uiSpacing.y;
    }
}

}  // namespace LocalApplication
