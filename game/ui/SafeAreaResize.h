#pragma once
// Fits the rectangle of its object to the device's safe area (the part of the
// screen free of notches and rounded corners), read when it is enabled.
// Windows are built under the main canvas's content root, which carries one.
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

namespace LocalApplication {

class SafeAreaResize : public engine::Behaviour {
public:
    // The safe area in screen pixels (origin lower left), as captured at the
    // last enable.
    engine::Rect safeArea;

    // Captures the safe area and sets the rectangle's anchors to it in
    // screen fractions; the offsets are left as they are.
    void Apply();
    // The captured safe area in the object's own units (divided by its
    // world scale).
    engine::Rect scaledSafeArea() const;
    // The captured area is narrower or shorter than the screen.
    bool ExistsSafeAreaSpace() const;

protected:
    void OnEnable() override { Apply(); }
};

}  // namespace LocalApplication
