/*
 * Runs the two coroutines that guide the player through a sale, one for the item detail and one
 * for its sell window. Each hides the spotlight and arrow shown before it, makes its own spotlight
 * with an inactive hole, waits until its window has stopped tweening, moves the hole from button
 * to button as the player progresses, and finally removes its own pieces and shows the earlier
 * ones again. Windows and buttons can vanish during a wait, so whatever is used after a co_await
 * is kept as a handle and tested again.
 */
#include "game/menu/dialogs/AppUtilItemDetailSpotlight.h"

#include <functional>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"
#include "game/core/UtilScene.h"
#include "game/data/master/FlowerKindOds.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilItemDetailState.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication::AppUtil {
namespace {

// The hole's parent holds the holes; its parent is the spotlight's root.
engine::RectTransform* RootOf(engine::Unmask* hole) {
    engine::Transform* holes = hole ? hole->transform()->parent() : nullptr;
    return holes ? dynamic_cast<engine::RectTransform*>(holes->parent()) : nullptr;
}

engine::GameObject* RootObject(engine::Unmask* hole) {
    engine::RectTransform* root = RootOf(hole);
    return root ? root->gameObject() : nullptr;
}

// Null passes quietly here and in Destroy, so the flows can hand in a handle whose object has
// meanwhile gone.
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

void Destroy(engine::GameObject* go) {
    if (go) engine::Object::Destroy(go);
}

// A new spotlight with one zero-sized hole anchored at anchor; its root is
// fixed at its full-screen size and centred, so that it keeps covering the
// screen wherever it hangs. Null when it cannot be made.
engine::Unmask* NewSpotlight(engine::Vector2 anchor) {
    auto shape = std::make_shared<ImageBuilder>(kSpotlightSprite, false);
    shape->SetSize(0.0f, 0.0f);
    shape->SetAnchor(anchor);
    UnmaskBuilder builder(shape);
    engine::GameObject* made = builder.Show();
    auto* root = made ? dynamic_cast<engine::RectTransform*>(made->transform()) : nullptr;
    if (!root) return nullptr;
    // Read before the anchors move. With stretched anchors the size delta is only the difference
    // from the parent, so a full-screen root with delta 0 would shrink to nothing once both
    // anchors sit at the centre; writing the measured size back keeps it covering the screen.
    const engine::Vector2 size = root->rect().size();
    root->SetAnchorMin({0.5f, 0.5f});
    root->SetAnchorMax({0.5f, 0.5f});
    root->SetSizeDelta(size);
    root->SetAnchoredPosition({0.0f, 0.0f});
    return made->GetComponentInChildren<engine::Unmask>();
}

// The rectangle's centre is used instead of the transform's position, which is the pivot and need
// not be the middle.
engine::Vector3 WorldCenter(engine::RectTransform* rt) {
    const engine::Rect r = rt->rect();
    return rt->TransformPoint(engine::Vector3(r.center().x, r.center().y, 0.0f));
}

// A tagged arrow whose tip stands above a world point, under parent.
engine::GameObject* ArrowAbove(engine::Vector3 world, engine::RectTransform* parent) {
    // The lift is added in the parent's own units: a point at local y 100 puts the tip at 130.
    // Local points are counted from the parent's pivot, so the pivot is handed over with them.
    const engine::Vector3 local = parent->InverseTransformPoint(world);
    engine::GameObject* arrow = CreateTutorialArrow(
        engine::Vector2(local.x, local.y + ItemDetailSpotlight::kArrowLift), 0.0f, parent->pivot(), parent);
    // The tag is how RunSellAsync finds the detail's arrow to hide it.
    if (arrow) arrow->SetTag(kTutorialTag);
    return arrow;
}

// The hole over the button, grown by the margin, and an arrow above it
// under the spotlight's root.
engine::GameObject* PointAt(engine::Unmask* hole, engine::RectTransform* button) {
    // Size and place are read once, so call this only after the window has stopped growing. The
    // margin is the total per axis: a button of 160 x 70 gets a hole of 180 x 90, 10 more on each
    // side. The hole is switched on here because the flows create it inactive.
    engine::RectTransform* rt = hole->rectTransform();
    hole->gameObject()->SetActive(true);
    rt->SetLocalRotation(engine::Quaternion::identity());
    const float margin = ItemDetailSpotlight::kHoleMargin;
    rt->SetSizeDelta(button->rect().size() + engine::Vector2(margin, margin));
    rt->SetPosition(WorldCenter(button));
    engine::RectTransform* root = RootOf(hole);
    return root ? ArrowAbove(rt->position(), root) : nullptr;
}

engine::RectTransform* Named(engine::RectTransform* window, const char* name) {
    // Null both for a window that has gone and for a name not found, so one test by the caller
    // covers both.
    return window ? dynamic_cast<engine::RectTransform*>(window->Find(name)) : nullptr;
}

int HeldSilver() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save ? save->GetSilver() : 0;
}


// An empty holder whose rectangle spans from the lower left of one button to
// the upper right of another, in the hole's parent.
engine::RectTransform* SpanHolder(engine::RectTransform* from, engine::RectTransform* to, engine::Transform* parent) {
    // from must be the left and lower button and to the right and upper one, or the size comes out
    // negative.
    engine::GameObject* go = UIUtil::CreateEmpty("SellSpotlightHolder", parent);
    auto* holder = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!holder) return nullptr;
    engine::Vector3 a[4];
    engine::Vector3 b[4];
    from->GetWorldCorners(a);
    to->GetWorldCorners(b);
    // Corner 0 is the lower left and corner 2 the upper right. Both are brought into the parent's
    // space, so that the size is in its units: corners (50, -20) and (250, 50) give 200 x 70.
    const engine::Vector3 lowerLeft = parent->InverseTransformPoint(a[0]);
    const engine::Vector3 upperRight = parent->InverseTransformPoint(b[2]);
    holder->SetAnchorMin({0.5f, 0.5f});
    holder->SetAnchorMax({0.5f, 0.5f});
    holder->SetPivot({0.5f, 0.5f});
    holder->SetSizeDelta({upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y});
    // The pivot is central, so the midpoint of the two corners is the holder's position.
    holder->SetPosition((parent->TransformPoint(lowerLeft) + parent->TransformPoint(upperRight)) * 0.5f);
    return holder;
}

}  // namespace

engine::Task<void> ItemDetailSpotlight::RunDetailAsync(engine::Unmask* lesson, std::shared_ptr<ItemDetailState> state) {
    if (!state) co_return;
    // The lesson's own spotlight and arrow step aside while the detail is
    // open, and come back when it closes.
    const engine::Ref<engine::GameObject> lessonRoot = RootObject(lesson);
    // Looked up before this flow makes an arrow of its own, which will carry the same tag.
    const engine::Ref<engine::GameObject> lessonArrow = engine::GameObject::FindWithTag(kTutorialTag);
    SetShown(lessonRoot.get(), false);
    SetShown(lessonArrow.get(), false);
    engine::Unmask* made = NewSpotlight({0.5f, 0.5f});
    if (!made) {
        SetShown(lessonRoot.get(), true);
        SetShown(lessonArrow.get(), true);
        co_return;
    }
    const engine::Ref<engine::Unmask> hole = made;
    const engine::Ref<engine::RectTransform> root = RootOf(made);
    const engine::Ref<engine::RectTransform> window = state->window;
    made->gameObject()->SetActive(false);
    engine::Ref<engine::GameObject> arrow;

    engine::Task<void> next = engine::NextFrame();
    co_await next;
    // Either may have been destroyed during the frame. The lesson's pieces are shown again here,
    // as on every exit after they were hidden.
    if (!window || !root) {
        Destroy(root ? root->gameObject() : nullptr);
        SetShown(lessonRoot.get(), true);
        SetShown(lessonArrow.get(), true);
        co_return;
    }
    // Under the panel: above the window, and destroyed with it.
    root->SetParent(window->parent(), true);
    // A destroyed window ends the wait too, because the handle is tested before the tween.
    std::function<bool()> growing = [window] { return window && engine::Tweens::IsTweening(window.get()); };
    engine::Task<void> grown = engine::WaitWhile(std::move(growing));
    co_await grown;

    if (hole && state->sellButton) {
        arrow = PointAt(hole.get(), static_cast<engine::RectTransform*>(state->sellButton->transform()));
        // Holding 30 silver, a sale worth 15 reaches 45 and ends the wait. With 45 or more already
        // held, the hole moves on to the close button without a sale. The wait also ends when the
        // hole is destroyed along with the panel.
        std::function<bool()> short_ = [hole] { return hole && HeldSilver() < kLessonSilver; };
        engine::Task<void> earned = engine::WaitWhile(std::move(short_));
        co_await earned;
    }
    if (hole && state->closeButton) {
        Destroy(arrow.get());
        arrow = PointAt(hole.get(), static_cast<engine::RectTransform*>(state->closeButton->transform()));
        // The listener may fire after this coroutine has moved on, so the flag is shared between
        // them instead of being a local variable.
        auto clicked = std::make_shared<bool>(false);
        state->closeButton->onClick().Add([clicked] { *clicked = true; });
        const engine::Ref<PressButton> close = state->closeButton;
        // The second test covers a detail that closes without a click on this button.
        std::function<bool()> done = [clicked, close] { return *clicked || !close; };
        engine::Task<void> closed = engine::WaitUntil(std::move(done));
        co_await closed;
    }
    Destroy(arrow.get());
    Destroy(root ? root->gameObject() : nullptr);
    SetShown(lessonRoot.get(), true);
    SetShown(lessonArrow.get(), true);
}

engine::Task<void> ItemDetailSpotlight::RunSellAsync(engine::Unmask* detail, engine::RectTransform* window,
                                                    std::shared_ptr<engine::ReactiveProperty<int>> sellNum,
                                                    std::int64_t price) {
    const engine::Ref<engine::Unmask> detailHole = detail;
    const engine::Ref<engine::GameObject> detailRoot = RootObject(detail);
    const engine::Ref<engine::GameObject> detailArrow = engine::GameObject::FindWithTag(kTutorialTag);
    const engine::Ref<engine::RectTransform> sell = window;
    // The detail's arrow was found by its tag above, before this flow adds tagged arrows of its
    // own.
    SetShown(detailArrow.get(), false);
    engine::Unmask* made = NewSpotlight({0.0f, 0.0f});
    SetShown(detailRoot.get(), false);
    if (!made || !window) {
        Destroy(RootObject(made));
        SetShown(detailRoot.get(), true);
        SetShown(detailArrow.get(), true);
        co_return;
    }
    const engine::Ref<engine::Unmask> hole = made;
    // Made after the sell window, so it lies above it; it stays beside the
    // panel and gives the detail's spotlight back once the window is gone.
    const engine::Ref<engine::RectTransform> root = RootOf(made);
    made->gameObject()->SetActive(false);

    std::function<bool()> growing = [sell] { return sell && engine::Tweens::IsTweening(sell.get()); };
    engine::Task<void> grown = engine::WaitWhile(std::move(growing));
    co_await grown;
    const std::int64_t target = ItemDetailSpotlight::LessonTarget();
    const std::weak_ptr<engine::ReactiveProperty<int>> chosen = sellNum;
    // Drops this flow's own share of the chosen number. While it was held, the weak pointer could
    // not expire, and the wait below could not notice that the sell window had released the
    // number.
    sellNum.reset();
    engine::RectTransform* plus = Named(sell.get(), kSellPlusButtonName);
    engine::RectTransform* max = Named(sell.get(), kSellMaxButtonName);
    // The number step is skipped when more than the target is already held, and also when a button
    // is missing; the flow then goes straight to the decide button.
    if (hole && sell && plus && max && HeldSilver() <= target) {
        engine::RectTransform* holder = SpanHolder(plus, max, hole->transform()->parent());
        if (holder) {
            engine::RectTransform* rt = hole->rectTransform();
            hole->gameObject()->SetActive(true);
            rt->SetLocalRotation(engine::Quaternion::identity());
            // A span of 200 x 70 gives a hole of 240 x 100.
            rt->SetSizeDelta(holder->sizeDelta() + engine::Vector2(40.0f, 30.0f));
            rt->SetPosition(holder->position());
            // Both arrows hang under the holder, so destroying it below removes them together.
            ArrowAbove(WorldCenter(plus), holder);
            ArrowAbove(WorldCenter(max), holder);
        }
        const engine::Ref<engine::RectTransform> held = holder;
        // At a price of 5 the target is 90, so with 60 silver held the wait ends at a chosen
        // number of 6, as 60 + 5 * 6 = 90. It also ends when the window or the number has gone.
        std::function<bool()> enough = [sell, chosen, target, price] {
            auto n = chosen.lock();
            return !sell || !n || HeldSilver() + price * n->Value() >= target;
        };
        engine::Task<void> reached = engine::WaitUntil(std::move(enough));
        co_await reached;
        engine::Task<void> settled = engine::NextFrame();
        co_await settled;
        Destroy(held ? held->gameObject() : nullptr);
    }
    // Looked up only now, since the window may have closed during the waits above; a null window
    // gives a null button.
    engine::RectTransform* decide = Named(sell.get(), kSellDecideButtonName);
    if (sell && hole && decide) {
        const engine::Ref<engine::GameObject> arrow = PointAt(hole.get(), decide);
        // Waits for the window's end and not for a click, so selling and cancelling are handled
        // alike.
        engine::Task<void> closed = engine::WaitUntilDestroy(sell->gameObject());
        co_await closed;
        engine::Task<void> settled = engine::NextFrame();
        co_await settled;
        Destroy(arrow.get());
    } else if (sell) {
        // With no button to point at, the flow still waits, so that the detail's spotlight does
        // not return while the sell window is open.
        engine::Task<void> closed = engine::WaitUntilDestroy(sell->gameObject());
        co_await closed;
    }
    // Ours never outlives the sell window, even when the detail has gone
    // meanwhile: it would cover the screen.
    Destroy(root ? root->gameObject() : nullptr);
    // The detail's flow keeps running meanwhile. If the sale brought enough silver, it may already
    // have replaced its arrow under the hidden root; detailArrow then reads null, and showing the
    // root brings up the new arrow.
    if (detailHole) {
        SetShown(detailRoot.get(), true);
        SetShown(detailArrow.get(), true);
    }
}

const FlowerVariationOds* ItemDetailSpotlight::LessonClover() {
    const FlowerKindOds* kind = FlowerKindOds::GetData(kCloverKind);
    return kind ? FlowerVariationOds::GetData(kCloverKind, kind->First()) : nullptr;
}

// At a price of 5 this is 5 * 10 + 40 = 90. When the clover's row is not found the price counts as
// 0 and the target is 40.
std::int64_t ItemDetailSpotlight::LessonTarget() {
    const FlowerVariationOds* clover = LessonClover();
    const std::int64_t price = clover ? clover->SellingPrice() : 0;
    return price * kCloverCount + kSilverBeyondClovers;
}

}  // namespace LocalApplication::AppUtil
