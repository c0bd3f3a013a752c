/*
 * Each frame the focused field claims the shared reference, and a field clears it only while it is
 * still the holder, so losing focus cannot erase another field's claim.
 */
#include "game/ui/builders/InputText.h"

namespace LocalApplication {

void InputText::Update() {
    engine::InputField::Update();
    if (isFocused()) {
        inputtingObject_ = this;
    } else if (inputtingObject_.get() == this) {
        inputtingObject_ = nullptr;
    }
}

void InputText::OnDisable() {
    if (inputtingObject_.get() == this) inputtingObject_ = nullptr;
    engine::InputField::OnDisable();
}

}  // namespace LocalApplication
