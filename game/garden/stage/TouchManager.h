#pragma once
// One dispatch step a frame for the stage: a ray from the main camera
// through the first finger (plus touchOffset) finds the collider under it,
// and the TouchTrigger on it or its nearest ancestor receives the touch.
// Sliding onto another trigger ends the first touch and starts the second in
// the same frame; sliding onto nothing, onto the UI or lifting the finger
// ends it. One instance for the whole run; it keeps only Refs to scene
// objects, so a new scene finds its own camera and no stale trigger.
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/garden/stage/TouchTrigger.h"

namespace LocalApplication {

class TouchManager {
public:
    static TouchManager& Instance();

    // The trigger under the finger after this step; null when none.
    TouchTrigger* CheckTouchObject();

    TouchTrigger* touchingObject() const { return touchingObject_.get(); }
    engine::Collider* touchingCollider() const { return touchingCollider_.get(); }
    // Screen pixels added to the finger before the ray is cast (the
    // watering can's spout); zero otherwise.
    engine::Vector2 touchOffset;

private:
    // Ends the current touch, if any, and forgets the collider.
    TouchTrigger* Release();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Collider> touchingCollider_;
    engine::Ref<TouchTrigger> touchingObject_;
};

}  // namespace LocalApplication
