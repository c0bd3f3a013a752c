#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or column: spacing between them, optionally sized by
// the group (control child size) from their min, preferred and flexible
// sizes, with spare room shared out when force-expanded.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { forceExpand_[0] = on; }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { forceExpand_[1] = on; }
    bool childControlWidth() const { return control_[0]; }
    void SetChildControlWidth(bool on) { control_[0] = on; }
    bool childControlHeight() const { return control_[1]; }
    void SetChildControlHeight(bool on) { control_[1] = on; }

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
};

}  // namespace engine
