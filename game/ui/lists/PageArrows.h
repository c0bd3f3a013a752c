#pragma once
// Keeps a paged collection's two arrows interactable only where they lead
// somewhere: in an endless collection both while there is more than one
// page; otherwise previous while the page nearest the view's centre is not
// the first and next while it is not the last. Checked every frame, applied
// when it changes; it lives on the view's scroll object and goes with it.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace LocalApplication {

class PageArrows : public engine::Behaviour {
public:
    engine::Ref<engine::Selectable> next;
    engine::Ref<engine::Selectable> previous;
    bool endless = false;
    std::function<int()> pageCount;
    // The page nearest the viewport centre (may lie outside the pages).
    std::function<int()> nearestPage;

    // Applies the state now.
    void Refresh();

protected:
    void Update() override { Refresh(); }

private:
    static void Apply(engine::Selectable* arrow, bool on);
};

}  // namespace LocalApplication
