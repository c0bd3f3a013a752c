/*
 * Measures and places children in a single line, serving rows and columns through the isVertical
 * flag. CalcAlongAxis stores the group's total min, preferred and flexible sizes for an axis;
 * SetChildrenAlongAxis reads those totals back to share out the real size, so it must run after
 * the calculation for the same axis. Both get child sizes from GetChildSizes, which keeps
 * measuring and placing in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, float& min, float& preferred,
                                                    float& flexible) const {
    if (!control_[axis]) {
        // A child the group does not control reports its present size as both min and preferred,
        // so its slot never shrinks below that.
        min = child->sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Applies to uncontrolled children too: their slot may grow although their own size stays.
    if (forceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the line: the height of a row or the width of a column.
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it, sizes and gaps add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!alongOtherAxis && !children.empty()) {
        // The loop added a gap after each child, one too many: three children of 50 with spacing
        // 10 come to 180, less 10 is 170.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform()->rect().size()[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    if (alongOtherAxis) {
        float inner = size - static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at preferred: with inner 180, min
            // 50 and preferred 100, the result is 180 or 100. The min wins even if it overflows
            // the group.
            float required = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (control_[axis]) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Aligns the unchanged child within its slot: slot 180, child 100 and alignment
                // 0.5 give an offset of 40.
                float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexibleMultiplier = 0.0f;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the surplus, so the line moves as one block. The stored total includes
            // padding, which is removed here to pass the content size alone.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) -
                                           static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical()));
        } else {
            // Surplus per unit of flexibility: 60 spare over flexible sizes 1 and 2 gives 20 each
            // unit, so 20 and 40.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        // Says how far all children grow from min towards preferred: totals of 100 and 200 in a
        // size of 150 give 0.5. Equal totals are skipped, as they would divide by zero.
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control_[axis]) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child still
        // takes up its full share.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
