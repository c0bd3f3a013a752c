#pragma once
// The default input module: every touch (the mouse is finger 0) becomes a
// pointer, the mouse wheel a scroll, and the selected object gets its
// update event each frame.
#include "engine/ui/PointerInputModule.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
public:
    void Process() override;
    // Selects the current selection again, or else the first selected one.
    void ActivateModule() override;
    // Clears pointers and selection.
    void DeactivateModule() override;
};

}  // namespace engine
