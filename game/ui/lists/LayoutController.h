#pragma once
// Places the children of a list's scroll content (a column, a row or a
// grid, by the subclass) and fits the content's size to them, late in every
// frame while enabled, or at once through LayoutSet. Children are anchored
// at the content's top-left corner, which is also the content's pivot in
// the list template, so rows go to negative y.
//
// An accordion above a list switches its layout on while it animates.
//
// With checkActiveOnly an inactive child takes no place at all (the next
// child moves up into its slot).
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/builders/IOnDemandLayout.h"
#include "game/ui/lists/ILayoutHelper.h"

namespace LocalApplication {

class LayoutController : public engine::Behaviour, public ILayoutHelper, public IOnDemandLayout {
public:
    engine::Ref<engine::RectTransform> rt;
    bool checkActiveOnly = false;
    bool dontFitSize = false;

    engine::RectOffset padding() const override { return padding_.value_or(engine::RectOffset()); }
    void SetPadding(engine::RectOffset p) { padding_ = p; }
    bool hasPadding() const { return padding_.has_value(); }
    engine::Vector2 scrollSize() const override { return scrollSize_; }
    void SetScrollSize(engine::Vector2 s) { scrollSize_ = s; }

    // Lays the children out now, enabled or not. Without padding nothing
    // is placed: every list sets it before the first layout.
    void LayoutSet();
    // Places the slots (null slots are left out) and returns the size they
    // need, padding included.
    virtual engine::Vector2 LayoutCheck(const std::vector<engine::RectTransform*>& children) = 0;

protected:
    void Start() override;
    void LateUpdate() override { LayoutSet(); }

    // Both anchors at the content's top-left corner.
    static void AnchorTopLeft(engine::RectTransform* child);

private:
    std::optional<engine::RectOffset> padding_;
    engine::Vector2 scrollSize_;
    bool warnedNoPadding_ = false;
};

}  // namespace LocalApplication
