#pragma once
// AppUtil: the bobbing arrow that scripted tutorials point at buttons with.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/AnimationCurve.h"

namespace LocalApplication::AppUtil {

// The tag callers give an arrow (and its spotlight's windows look for).
inline constexpr const char* kTutorialTag = "Tutorial";
inline constexpr const char* kArrowSprite = "arrow";
// The shape every lesson spotlight cuts its hole with.
inline constexpr const char* kSpotlightSprite = "circle";
// How far the arrow moves towards what it points at, and one bob's time.
inline constexpr float kArrowStroke = 15.0f;
inline constexpr float kArrowSeconds = 3.0f;

// Rest, move in, hold, move back, rest: keys (0.1, 0), (0.4, 1), (0.6, 1),
// (0.9, 0).
const engine::AnimationCurve& arrowCurve();

// An "arrow" image at its sprite's size under parent, both anchors at
// anchor, its tip (pivot (0.5, 0)) at the anchored position pos, rotated by
// rot degrees and ignoring touches. It bobs forever 15 units towards
// rot - 90 degrees and back over 3 s. Untagged; null when the image cannot
// be made.
engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, engine::Transform* parent);
engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, float rot, engine::Transform* parent);
engine::GameObject* CreateTutorialArrow(engine::Vector2 pos, float rot, engine::Vector2 anchor,
                                        engine::Transform* parent);

}  // namespace LocalApplication::AppUtil
