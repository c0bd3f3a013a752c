#pragma once
// Alpha and input switches for a whole subtree. Groups nest: alphas
// multiply and any group that is not interactable (or does not block rays)
// switches its subtree off, up to a group with ignoreParentGroups.
#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // Whether the enabled groups at and above the object let it be used.
    static bool GroupsAllowInteraction(const GameObject* object);
    // Whether they let rays hit it.
    static bool GroupsAllowRaycasts(const GameObject* object);
    // The product of their alphas.
    static float GroupAlpha(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
