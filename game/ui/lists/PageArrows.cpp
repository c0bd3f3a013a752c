/*
 * Finds out which page arrows lead somewhere and touches an arrow only when its state differs.
 */
#include "game/ui/lists/PageArrows.h"

namespace LocalApplication {

void PageArrows::Apply(engine::Selectable* arrow, bool on) {
    if (arrow && arrow->interactable() != on) arrow->SetInteractable(on);
}

void PageArrows::Refresh() {
    const int pages = pageCount ? pageCount() : 0;
    if (endless) {
        Apply(next.get(), pages > 1);
        Apply(previous.get(), pages > 1);
        return;
    }
    const int page = nearestPage ? nearestPage() : 0;
    // With 3 pages, page 2 turns next off.
    Apply(next.get(), page < pages - 1);
    Apply(previous.get(), page > 0);
}

}  // namespace LocalApplication
