#pragma once
// Base of the interactive widgets. It follows the pointer (inside, pressed)
// and the selection, and shows its state (normal, highlighted, pressed,
// selected, disabled) on its target graphic by colour tint or sprite swap.
// It is interactable when its own flag is on and the canvas groups above
// allow it. Every handler is virtual so widgets of the game can extend them;
// overrides call the base handler.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Graphic;
class Image;

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Animation is accepted for compatibility with templates and shows no
    // change (there is no animator).
    enum class Transition : std::uint8_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : std::uint8_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    Navigation navigation() const { return navigation_; }
    void SetNavigation(Navigation n) { navigation_ = n; }
    // The graphic that shows the state; found on the object when the
    // selectable is added.
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic as an image (null when it is another graphic).
    Image* image() const;
    void SetImage(Image* image);

    // Interactable and allowed by the canvas groups above.
    virtual bool IsInteractable() const;
    // Active and enabled.
    bool IsActive() const { return isActiveAndEnabled(); }
    // Makes this object the event system's selection.
    virtual void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    SelectionState currentSelectionState() const;

protected:
    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows a state change caused by canvas groups above.
    void Update() override;

    // Shows the state on the target graphic; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Back to normal at once (pointer and press forgotten).
    virtual void InstantClearState();
    // Shows the current state.
    void EvaluateAndTransitionToSelectionState();

private:
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(const std::shared_ptr<Sprite>& sprite);

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Navigation navigation_;
    Ref<Graphic> targetGraphic_;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace engine
