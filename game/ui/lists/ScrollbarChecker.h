#pragma once
// The scrollbar of the list template: it tells whether the player is
// holding it, so that the scroll controller leaves a scrollbar drag alone
// and snaps once the bar is let go.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace LocalApplication {

class ScrollbarChecker : public engine::Scrollbar {
public:
    // From a press on the bar to the next release.
    bool IsDrag = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace LocalApplication
