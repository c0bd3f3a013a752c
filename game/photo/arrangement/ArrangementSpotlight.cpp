/*
 * Moves a tinted circle between random points of a panel. PlayAsync places it and then repeats one
 * round: draw a different point, tween there, wait. The panel's destruction cancels the wait, and
 * the tween holds the circle by Ref, so it does not touch a destroyed one.
 */
#include "game/photo/arrangement/ArrangementSpotlight.h"

#include <memory>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilRandom.h"
#include "game/prefabs/UiPrefabParts.h"

namespace LocalApplication {
namespace {

// Equal anchors pin the circle to a fraction of its parent, so the same Points work for a panel of
// any size.
void SetAnchor(engine::RectTransform* rect, engine::Vector2 point) {
    rect->SetAnchorMin(point);
    rect->SetAnchorMax(point);
}

}  // namespace

int ArrangementSpotlight::NextPoint(int current, Xorshift& random) {
    const int count = static_cast<int>(Points.size());
    // Draws again until the index differs, so Points needs at least two entries, or the loop would
    // not end.
    int next = current;
    while (next == current) next = Util::RandomInt(random, 0, count - 1);
    return next;
}

engine::Task<void> ArrangementSpotlight::PlayAsync(engine::RectTransform* panel) {
    if (!panel) co_return;
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(panel);
    Xorshift& random = Util::GetRandom(0);
    int at = Util::RandomInt(random, 0, static_cast<int>(Points.size()) - 1);
    engine::RectTransform* circle = UiPrefabParts::Placed("Spotlight", panel, Points[at], {Size, Size});
    auto* image = circle->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(ResourceManager::GetSprite(ImageId::circle));
    image->SetColor(Tint);
    image->SetRaycastTarget(false);
    const engine::Ref<engine::RectTransform> target(circle);

    const int moves = Util::RandomInt(random, MinMoves, MaxMoves);
    for (int i = 0; i < moves; ++i) {
        const int next = NextPoint(at, random);
        const float seconds = Util::RandomFloat(random, MinMoveSeconds, MaxMoveSeconds);
        engine::Tweens::To<engine::Vector2>(
            [target](engine::Vector2 point) {
                if (engine::RectTransform* rect = target.get()) SetAnchor(rect, point);
            },
            Points[at], Points[next], seconds)
            ->SetEase(engine::Ease::InOutSine)
            ->SetTarget(circle);
        at = next;
        // The wait covers the tween's length plus a pause, so the circle has arrived at Points[at]
        // before the next tween starts from there.
        auto wait = engine::Delay(seconds + PauseSeconds, engine::DelayType::Scaled, engine::FramePhase::Update, token);
        co_await wait;
    }
}

}  // namespace LocalApplication
