/*
 * Places the tutorial arrow's image and starts its endless bobbing. The shorter overloads fill in
 * no rotation and a centred anchor, and end in the longest one, which does the work.
 */
#include "game/menu/dialogs/AppUtilArrow.h"

#include <cmath>
#include <numbers>

#include "engine/tween/Tweens.h"
#include "game/ui/builders/ImageBuilder.h"

namespace LocalApplication::AppUtil {

const engine::AnimationCurve& arrowCurve() {
    // Over 3 s the arrow leaves at 0.3 s, holds from 1.2 s to 1.8 s and is back at 2.7 s. Both
    // ends are 0, so a new loop starts without a jump.
    static const engine::AnimationCurve curve{{0.1f, 0.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.9f, 0.0f}};
    return curve;
}

engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, engine::Transform* parent) {
    return CreateTutorialArrow(pos, 0.0f, parent);
}

engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, float rot, engine::Transform* parent) {
    return CreateTutorialArrow(pos, rot, {0.5f, 0.5f}, parent);
}

engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, float rot, engine::Vector2 anchor,
                                        engine::Transform* parent) {
    ImageBuilder ib(kArrowSprite, false);
    ib.SetSizeBySprite();
    ib.SetParent(parent);
    ib.SetAnchor(anchor);
    // The tip is the bottom centre, so the arrow's point is pos.
    ib.SetPivot(0.5f, 0.0f);
    ib.SetPosition(pos);
    ib.SetRotation(rot);
    ib.NonRaycastTarget(true);
    engine::GameObject* arrow = ib.Show();
    auto* rt = arrow ? dynamic_cast<engine::RectTransform*>(arrow->transform()) : nullptr;
    if (!rt) return arrow;
    // Unrotated the arrow points down: towards rot - 90 degrees.
    const double towards = (rot - 90.0) * std::numbers::pi / 180.0;
    // With rot 0 the end is 15 below pos; with rot 90 the angle is 0 and the end is 15 to the
    // right.
    const engine::Vector2 end(pos.x + kArrowStroke * static_cast<float>(std::cos(towards)),
                              pos.y + kArrowStroke * static_cast<float>(std::sin(towards)));
    engine::Tweens::AnchorPos(rt, end, kArrowSeconds)->SetEase(arrowCurve())->SetLoops(-1);
    return arrow;
}

}  // namespace LocalApplication::AppUtil
