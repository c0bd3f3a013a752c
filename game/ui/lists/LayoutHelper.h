#pragma once
// The scroll content of a recycling list places its cells itself; this
// component only tells the snapping scroll controller the cells' spacing
// and padding, and, for an endless list, where the first cell lies.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/lists/ILayoutHelper.h"

namespace LocalApplication {

class LayoutHelper : public engine::Behaviour, public ILayoutHelper {
public:
    bool infinity = false;
    engine::Ref<engine::RectTransform> rt;

    engine::Vector2 space() const override { return space_; }
    void SetSpace(engine::Vector2 s) { space_ = s; }
    engine::RectOffset padding() const override { return padding_; }
    void SetPadding(engine::RectOffset p) { padding_ = p; }
    // Endless with a cell: the first cell's anchored position; otherwise
    // the content's own position negated.
    engine::Vector2 scrollSize() const override;

protected:
    void Awake() override { rt = dynamic_cast<engine::RectTransform*>(transform()); }

private:
    engine::Vector2 space_;
    engine::RectOffset padding_;
};

}  // namespace LocalApplication
