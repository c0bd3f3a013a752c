/*
 * Gathers the children a group arranges, stores its size totals per axis (0 horizontal, 1
 * vertical) and places children from the left or top edge. The horizontal calculation rebuilds the
 * child list, so it must run before code that walks that list.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (!child || !child->gameObject()->activeInHierarchy()) continue;
        bool ignored = false;
        for (ILayoutIgnorer* ig : child->GetComponents<ILayoutIgnorer>()) {
            auto* b = dynamic_cast<Behaviour*>(ig);
            // One active ignorer is enough to drop the child; a disabled one has no say, and one
            // that is no Behaviour always counts.
            if ((!b || b->isActiveAndEnabled()) && ig->ignoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? TextAnchorX(childAlignment_) : TextAnchorYFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rectTransform()->rect().size()[axis];
    float surplus = available - required;
    // Alignment shares out the spare room: size 200, content 100 and padding 10 on both sides
    // leave 80, so alignment 0.5 starts at 10 + 40 = 50.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
