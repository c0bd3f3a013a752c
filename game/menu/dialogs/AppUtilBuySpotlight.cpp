/*
 * Walks the player through the buy dialog with a hole in a dark cover and an arrow. RunAsync hangs
 * the spotlight on the dialog, waits for the opening animation, points at the plus button, waits
 * for a count above 1 and then points at the silver button. Everything it touches can be destroyed
 * during a wait, so it keeps references and tests them again after each one. The arrow is shared
 * with the rest of the lesson through its tag.
 */
#include "game/menu/dialogs/AppUtilBuySpotlight.h"

#include <functional>

#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/core/UtilScene.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilBuy.h"
#include "game/menu/dialogs/AppUtilBuyDialog.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication {
namespace {

// The hole's parent holds the holes; its parent is the spotlight's root.
engine::RectTransform* RootOf(engine::Unmask* hole) {
    engine::Transform* holes = hole ? hole->transform()->parent() : nullptr;
    return holes ? dynamic_cast<engine::RectTransform*>(holes->parent()) : nullptr;
}

void DestroyArrow() {
    // One tag serves the arrow left by the lesson and those made by PointAt, so this removes
    // whichever is present.
    if (engine::GameObject* arrow = engine::GameObject::FindWithTag(AppUtil::kTutorialTag)) {
        engine::Object::Destroy(arrow);
    }
}

// The hole over the button, and an arrow above it in the safe area.
void PointAt(engine::Unmask* hole, engine::RectTransform* button) {
    engine::RectTransform* rt = hole->rectTransform();
    hole->gameObject()->SetActive(true);
    rt->SetLocalRotation(engine::Quaternion::identity());
    // A button of 100 by 80 gets a hole of 120 by 100. The position comes from the rect's centre,
    // not the button's own position, so the button's pivot does not shift the hole.
    rt->SetSizeDelta(button->rect().size() + engine::Vector2(BuySpotlight::kHoleMargin, BuySpotlight::kHoleMargin));
    rt->SetPosition(button->TransformPoint(engine::Vector3(button->rect().center().x, button->rect().center().y, 0)));
    SafeAreaResize* safeArea = Util::GetSafeArea();
    if (!safeArea) return;
    auto* area = static_cast<engine::RectTransform*>(safeArea->transform());
    // The arrow lives under the safe area and the hole does not, so the position goes through
    // world space. The result is measured from the area's pivot, which is why that pivot is passed
    // along. Without a safe area the hole still shows, with no arrow.
    const engine::Vector3 local = area->InverseTransformPoint(rt->position());
    engine::GameObject* arrow = AppUtil::CreateTutorialArrow(
        engine::Vector2(local.x, local.y + BuySpotlight::kArrowLift), 0.0f, area->pivot(), area);
    if (arrow) arrow->SetTag(AppUtil::kTutorialTag);
}

engine::RectTransform* ButtonNamed(engine::RectTransform* window, const char* name) {
    return dynamic_cast<engine::RectTransform*>(window->Find(name));
}

}  // namespace

engine::Task<void> BuySpotlight::RunAsync(engine::Unmask* spotlight, engine::RectTransform* window,
                                          BuyDialog* dialog) {
    engine::RectTransform* root = RootOf(spotlight);
    if (!root || !window) co_return;
    const engine::Ref<engine::Unmask> hole = spotlight;
    const engine::Ref<engine::RectTransform> buy = window;
    const engine::Ref<engine::RectTransform> spot = root;
    const engine::Ref<BuyDialog> state = dialog;

    DestroyArrow();
    // Fixed at its current size and centred, so it keeps covering the
    // screen wherever it hangs.
    const engine::Vector2 size = root->rect().size();
    // With both anchors on one point the size delta is the size itself, so the size measured
    // before can be written back as it is. Measured after this step, a stretched root could
    // already have changed size.
    root->SetAnchorMin({0.5f, 0.5f});
    root->SetAnchorMax({0.5f, 0.5f});
    root->SetSizeDelta(size);
    root->SetParent(window, true);
    root->SetAnchoredPosition({0.0f, 0.0f});
    // Hidden until PointAt has a button to show.
    hole->gameObject()->SetActive(false);

    engine::Task<void> next = engine::NextFrame();
    co_await next;
    if (!buy || !spot || !hole) co_return;
    // Under the panel: above the dialog, and destroyed with it.
    spot->SetParent(buy->parent(), true);
    // PointAt copies the button's size and place once, so it has to wait until the window stops
    // growing. A destroyed window ends the wait too.
    std::function<bool()> growing = [buy] { return buy && engine::Tweens::IsTweening(buy.get()); };
    engine::Task<void> grown = engine::WaitWhile(std::move(growing));
    co_await grown;
    if (!buy || !hole) co_return;
    engine::RectTransform* plus = ButtonNamed(buy.get(), AppUtil::kPlusButtonName);
    if (!plus) co_return;
    PointAt(hole.get(), plus);

    // A count of 1 keeps waiting and 2 goes on. A missing hole or dialog also ends the wait, so it
    // cannot hang; stepping back to 1 later does not return to the plus button.
    std::function<bool()> stepped = [hole, state] { return !hole || !state || state->count() > 1; };
    engine::Task<void> counted = engine::WaitUntil(std::move(stepped));
    co_await counted;
    if (!buy || !hole) co_return;
    engine::RectTransform* silver = ButtonNamed(buy.get(), AppUtil::kSilverButtonName);
    if (!silver) co_return;
    // The old arrow goes before PointAt makes the next one, as both carry the same tag and a later
    // search could find the new one.
    DestroyArrow();
    PointAt(hole.get(), silver);
}

}  // namespace LocalApplication
