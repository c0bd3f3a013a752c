#pragma once
// Starting tweens and finding them by target. Each factory reads the start
// value now, binds the tween to the tweened object (the tween dies with
// it) and starts it; it first moves in the next Update pass.
#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class SpriteRenderer;
class Transform;

class Tweens {
public:
    // A plain value from `from` to `to`, handed to setter; no target
    // unless one is set.
    template <typename T>
    static Tween::Ptr To(std::function<void(T)> setter, T from, T to, float duration) {
        return Start(std::make_shared<ValueTween<T>>(std::move(setter), from, to, duration));
    }

    static Tween::Ptr LocalMove(Transform* transform, Vector3 to, float duration);
    static Tween::Ptr LocalMoveX(Transform* transform, float to, float duration);
    static Tween::Ptr LocalMoveY(Transform* transform, float to, float duration);
    static Tween::Ptr Scale(Transform* transform, Vector3 to, float duration);
    static Tween::Ptr Scale(Transform* transform, float to, float duration);
    static Tween::Ptr SizeDelta(RectTransform* rect, Vector2 to, float duration);
    static Tween::Ptr AnchorPos(RectTransform* rect, Vector2 to, float duration);
    // Alpha of a sprite renderer's colour, a graphic's colour (images,
    // texts) or a canvas group.
    static Tween::Ptr Fade(SpriteRenderer* renderer, float to, float duration);
    static Tween::Ptr Fade(Graphic* graphic, float to, float duration);
    static Tween::Ptr Fade(CanvasGroup* group, float to, float duration);

    // A tween bound to target is running.
    static bool IsTweening(const Object* target);
    // Kills the tweens bound to target (completing them first with
    // complete); returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Running tweens.
    static int TotalPlayingTweens();

    // Runs a tween made elsewhere (a Tween subclass) each frame.
    static Tween::Ptr Start(Tween::Ptr tween);
};

}  // namespace engine
