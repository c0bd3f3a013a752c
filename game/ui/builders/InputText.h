#pragma once
// The game's text entry field. While one of them accepts typing it is
// known class-wide, so that other code (the back key, touch handling) can
// tell that the keyboard belongs to a field.
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace LocalApplication {

class InputText : public engine::InputField {
public:
    // The field accepting typing now, or null.
    static InputText* inputtingObject() { return inputtingObject_.get(); }
    static bool isInputting() { return inputtingObject() != nullptr; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    static inline engine::Ref<InputText> inputtingObject_;
};

}  // namespace LocalApplication
