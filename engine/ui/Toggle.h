#pragma once
// An on/off selectable. A click or submit flips it; onValueChanged reports
// every real change. In a group, turning one on turns the others off, and
// a group that does not allow switching off keeps its last toggle on (the
// tap then changes nothing and reports nothing). The check-mark graphic is
// shown while on, faded or at once.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ToggleTransition : std::uint8_t { None = 0, Fade = 1 };

    bool isOn() const { return isOn_; }
    // Reports the change to onValueChanged.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);
    // The check mark.
    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    Event<bool>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Set(bool value, bool sendCallback);
    // Shows or hides the check mark.
    void PlayEffect(bool instant);

private:
    friend class ToggleGroup;

    void InternalToggle();
    // Moves the toggle into group; a toggle that is on turns the others off.
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Event<bool> onValueChanged_;
};

}  // namespace engine
