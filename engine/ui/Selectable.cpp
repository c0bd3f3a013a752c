/*
 * Reduces the pointer, press, selection and interactable flags to one state and shows it on the
 * target graphic. Handlers and setters change their field and then re-evaluate, which does nothing
 * while the widget is inactive; OnEnable therefore shows the state afresh. Update compares the
 * current state with shown_, the last one applied, to catch changes that no handler or setter
 * announced.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
namespace {

bool IsLeft(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }

}  // namespace

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    EventSystem* es = EventSystem::current();
    // The flag is already off here, so a deselect handler that runs during this call evaluates to
    // Disabled. Another object's selection is left alone.
    if (!on && es && es->currentSelectedGameObject() == gameObject()) es->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTransition(Transition t) {
    if (transition_ == t) return;
    // The old transition's look must not stay behind.
    InstantClearState();
    // Must follow the clear, which picks what to undo by the transition still set. The clear also
    // drops the pointer, press and selection flags, so the evaluation below yields Normal or
    // Disabled.
    transition_ = t;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    spriteState_ = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic_.get()); }

void Selectable::SetImage(Image* image) { SetTargetGraphic(image); }

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    // A call made while the event system is in the middle of changing its selection is ignored
    // instead of nesting a second change.
    if (!es || es->alreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

// The order of the tests is the priority. A widget that is selected and under the pointer shows
// Pressed while held and Selected after release; Highlighted appears only without selection.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    EventSystem* es = EventSystem::current();
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && es) {
        es->SetSelectedGameObject(gameObject(), &eventData);
    }
    // Set even when the widget is not interactable or takes no selection. Disabled outranks it in
    // currentSelectionState, and a widget that becomes interactable while still held then shows
    // Pressed.
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (!IsLeft(eventData)) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A graphic assigned earlier is kept.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::current();
    // OnDisable forgot the selection, so it is read back from the event system. A press is not
    // resumed, since its release may have gone unseen.
    hasSelection_ = es && es->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() { InstantClearState(); }

void Selectable::Update() {
    const SelectionState now = currentSelectionState();
    // Without this comparison the fade would be started again every frame.
    if (now != shown_) DoStateTransition(now, false);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    if (!IsActive()) return;
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    shown_ = SelectionState::Normal;
    // Undoes only what the current transition applies: a white tint, or no override sprite. None
    // and Animation leave the graphic untouched.
    switch (transition_) {
        case Transition::ColorTint: StartColorTween(Color::white(), true); break;
        case Transition::SpriteSwap: DoSpriteSwap(nullptr); break;
        default: break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // Recorded before the activity check, so an inactive object can hold a state its graphic has
    // not shown. OnEnable makes up for that by applying the state without comparing.
    shown_ = state;
    if (!gameObject()->activeInHierarchy()) return;
    Color tint = colors_.normalColor;
    // Stays null for Normal and for states without a sprite of their own, which removes the
    // override.
    std::shared_ptr<Sprite> sprite;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = spriteState_.highlightedSprite;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = spriteState_.pressedSprite;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            sprite = spriteState_.selectedSprite;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = spriteState_.disabledSprite;
            break;
    }
    switch (transition_) {
        // The multiplier scales whichever tint was chosen, so it applies to every state, Normal
        // included.
        case Transition::ColorTint: StartColorTween(tint * colors_.colorMultiplier, instant); break;
        case Transition::SpriteSwap: DoSpriteSwap(sprite); break;
        default: break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* g = targetGraphic_.get()) g->CrossFadeColor(target, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(const std::shared_ptr<Sprite>& sprite) {
    if (Image* img = image()) img->SetOverrideSprite(sprite);
}

}  // namespace engine
