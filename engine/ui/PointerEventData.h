#pragma once
// The state of one pointer (a finger) as the input module tracks it from
// press to release. Positions are screen pixels, lower-left origin. The
// objects are weak: one destroyed mid-press reads as null.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;
class GameObject;

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

    // The object the pointer is over, the one that took the press (its
    // down or click handler), the object actually pressed, the one being
    // dragged, and the previous pressed object (for click counting).
    GameObject* pointerEnter() const { return pointerEnter_.get(); }
    void SetPointerEnter(GameObject* go) { pointerEnter_ = go; }
    GameObject* pointerPress() const { return pointerPress_.get(); }
    // Changing it moves the old value to lastPress.
    void SetPointerPress(GameObject* go);
    GameObject* lastPress() const { return lastPress_.get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.get(); }
    void SetRawPointerPress(GameObject* go) { rawPointerPress_ = go; }
    GameObject* pointerDrag() const { return pointerDrag_.get(); }
    void SetPointerDrag(GameObject* go) { pointerDrag_ = go; }

    // Cameras of the canvases hit now and at the press (null: overlay).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0.0f; }

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The entered object and its parents that got an enter event.
    std::vector<Ref<GameObject>> hovered;
    // The press may still become a click.
    bool eligibleForClick = false;
    int pointerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    // Unscaled time of the last press.
    float clickTime = 0.0f;
    int clickCount = 0;
    Vector2 scrollDelta;
    bool useDragThreshold = true;
    bool dragging = false;
    InputButton button = InputButton::Left;

private:
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
};

}  // namespace engine
