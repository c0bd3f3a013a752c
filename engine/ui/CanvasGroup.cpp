/*
 * Answers group queries by walking from an object up through its parents and combining the enabled
 * groups on the way; a null object meets no groups, so it yields true or an alpha of 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups from the object upwards, stopping after one
// that ignores its parents; fn returns false to stop early.
template <typename Fn>
void ForEachGroup(const GameObject* object, Fn fn) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // The group is visited before its ignoreParentGroups is read, so it still counts
            // itself; only the groups after it are skipped.
            if (!fn(*g) || g->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return blocksRaycasts_; }

bool CanvasGroup::GroupsAllowInteraction(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::GroupAlpha(const GameObject* object) {
    float alpha = 1.0f;
    // Returning true keeps the walk going: nested groups of 0.5 and 0.5 give 0.25.
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
