#pragma once
// One hit of a UI ray cast. Held by pointer data across frames, so the
// object and the ray caster are weak handles.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // From the event camera along its view; 0 on overlay canvases.
    float distance = 0.0f;
    // Order in which the ray caster found it.
    float index = 0.0f;
    // Draw order of the graphic in its canvas: higher is on top.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module.get() != nullptr && gameObject.get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
