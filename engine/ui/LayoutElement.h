/*
 * Holds layout sizes set by hand and hands them out through the layout interfaces. The setters
 * only store a value, which takes effect when a layout pass next reads the getters.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

// Overrides the layout sizes of its object (priority 1, above graphics and
// groups); -1 leaves a size to the other components.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // While this component is active and enabled, true makes LayoutGroup leave the object out of
    // the children it collects.
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool on) { ignoreLayout_ = on; }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int p) { layoutPriority_ = p; }

private:
    bool ignoreLayout_ = false;
    // All six sizes start at -1, so a newly added component overrides none of them; 0 is a real
    // size, not an unset one.
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace engine
