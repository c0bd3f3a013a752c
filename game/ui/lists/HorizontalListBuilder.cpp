/*
 * Turns vertical scrolling off and adds a row layout, which takes only the x part of uiSpacing as
 * its gap.
 */
#include "game/ui/lists/HorizontalListBuilder.h"

#include "game/ui/lists/HorizontalLayoutController.h"

namespace LocalApplication {

void HorizontalListBuilder::SetLayout(ScrollController* sc, engine::Rect rect) {
    sc->SetVertical(false);
    if (auto* layout = AddLineLayout<HorizontalLayoutController>(sc, infinity, justFit, rect.height, false)) {
        layout->spacing = uiSpacing.x;
    }
}

}  // namespace LocalApplication
