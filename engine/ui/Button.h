#pragma once
// A selectable that raises onClick when a press is released over it (or it
// is submitted) while it is active and interactable.
#include "engine/core/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    // Raises onClick when active and interactable.
    void Press();

private:
    Event<> onClick_;
};

}  // namespace engine
