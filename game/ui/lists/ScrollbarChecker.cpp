/*
 * Lets the base scrollbar handle a press or release first, then records in IsDrag whether it is
 * held.
 */
#include "game/ui/lists/ScrollbarChecker.h"

namespace LocalApplication {

void ScrollbarChecker::OnPointerDown(engine::PointerEventData& eventData) {
    Scrollbar::OnPointerDown(eventData);
    IsDrag = true;
}

void ScrollbarChecker::OnPointerUp(engine::PointerEventData& eventData) {
    Scrollbar::OnPointerUp(eventData);
    IsDrag = false;
}

}  // namespace LocalApplication
