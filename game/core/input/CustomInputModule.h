#pragma once
// The UI's input module: the first touch, and only the first, becomes a
// pointer (with the engine's standard press, move, drag and release rules),
// so a second finger never presses a button or drags a list. The mouse
// wheel still scrolls what lies under the pointer, as desktop players
// expect of a list.
#include "engine/ui/PointerInputModule.h"

namespace LocalApplication {

class CustomInputModule : public engine::PointerInputModule {
public:
    void Process() override;
    bool IsModuleSupported() override { return true; }
    // Selects the current selection again, or else the first selected one.
    void ActivateModule() override;
    // Clears pointers and selection.
    void DeactivateModule() override;
};

}  // namespace LocalApplication
