// The shop's first-visit lesson: sell clovers to the keeper until the
// player can afford two small seeds, buy them, then leave by the back
// button. Each step darkens the screen but for a spotlight hole over the
// one control to touch, with an arrow at it. The buy dialog and the item
// detail take that spotlight over while they are open, so the flows here
// only wait for it to come back (or, for the buy dialog, to go with it).
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Unmask.h"
#include "game/core/input/GameInput.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/SeedOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilArrow.h"
#include "game/menu/dialogs/AppUtilItemDetailSpotlight.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/menu/shop/SellContent.h"
#include "game/menu/shop/ShopContent.h"
#include "game/menu/shop/ShopScene.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/UIBuilder.h"
#include "game/ui/builders/UnmaskBuilder.h"
#include "game/ui/lists/ScrollController.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using Spot = AppUtil::ItemDetailSpotlight;

constexpr const char* kBackButtonName = "BackButton";
constexpr const char* kPanelTag = "UiPanel";
// A new game starts with this much silver; only then does the lesson teach
// dragging a flower onto the keeper.
constexpr int kFirstSilver = 40;
constexpr int kLessonSeeds = 2;
constexpr int kNoFlag = -1;
// How much bigger than its target a hole is, per kind of target.
constexpr float kTabMargin = 20.0f;
constexpr float kCellMargin = 30.0f;
constexpr float kFlowerMargin = 20.0f;
// Arrow tips: above a tab, right of a flower or the back button.
constexpr float kTabArrowLift = 40.0f;
constexpr float kSideArrowOffset = 50.0f;
// The drag arrow points left and travels from the flower to the keeper.
constexpr float kPointLeft = -90.0f;
constexpr float kDragSeconds = 3.0f;

const engine::AnimationCurve& DragCurve() {
    // Rests at both ends so the player sees where it starts and lands.
    static const engine::AnimationCurve curve{{0.15f, 0.0f}, {0.85f, 1.0f}};
    return curve;
}

// The UI root: it spans the safe area, so a point anchored at its lower
// left corner is in safe-area units.
RectTransform* LessonRoot() { return dynamic_cast<RectTransform*>(UIBuilder::defaultParent()); }

// A world point in safe-area units (anchor (0, 0) of the UI root).
Vector2 SafePoint(Vector3 world) {
    RectTransform* root = LessonRoot();
    if (!root) return {world.x, world.y};
    const Vector3 local = root->InverseTransformPoint(world);
    const engine::Rect r = root->rect();
    return {local.x - r.x, local.y - r.y};
}

Vector3 WorldCenter(RectTransform* rt) {
    const engine::Rect r = rt->rect();
    return rt->TransformPoint(Vector3(r.center().x, r.center().y, 0.0f));
}

// A rectangle's size in safe-area units.
Vector2 SafeSize(RectTransform* rt) {
    RectTransform* root = LessonRoot();
    const Vector2 size = rt->rect().size();
    if (!root) return size;
    const Vector3 own = rt->lossyScale();
    const Vector3 area = root->lossyScale();
    if (area.x == 0.0f || area.y == 0.0f) return size;
    return {size.x * own.x / area.x, size.y * own.y / area.y};
}

struct Hole {
    Vector2 at;  // centre, safe-area units
    Vector2 size;
};

// A spotlight with one hole per entry, under parent (the UI root when
// null). Null when it cannot be made.
GameObject* MakeSpotlight(const std::vector<Hole>& holes, engine::Transform* parent = nullptr) {
    std::vector<std::shared_ptr<GraphicBuilder>> shapes;
    for (const Hole& hole : holes) {
        auto shape = std::make_shared<ImageBuilder>(AppUtil::kSpotlightSprite, false);
        shape->SetAnchor(0.0f, 0.0f);
        shape->SetPosition(hole.at);
        shape->SetSize(hole.size);
        shapes.push_back(std::move(shape));
    }
    UnmaskBuilder builder(std::move(shapes));
    if (parent) builder.SetParent(parent);
    return builder.Show();
}

// A tutorial arrow whose tip is at a safe-area point, under the UI root.
GameObject* MakeArrow(Vector2 tip, float rot, const char* tag = nullptr) {
    RectTransform* root = LessonRoot();
    if (!root) return nullptr;
    GameObject* arrow = AppUtil::CreateTutorialArrow(tip, rot, {0.0f, 0.0f}, root);
    if (arrow && tag) arrow->SetTag(tag);
    return arrow;
}

void DestroyOwn(Ref<GameObject>& go) {
    if (GameObject* made = go.get()) engine::Object::Destroy(made);
    go = nullptr;
}

void Show(const Ref<GameObject>& go) {
    if (GameObject* made = go.get(); made && !made->activeSelf()) made->SetActive(true);
}

std::vector<Ref<GameObject>> TaggedArrows() {
    std::vector<Ref<GameObject>> arrows;
    for (GameObject* go : GameObject::FindGameObjectsWithTag(AppUtil::kTutorialTag)) arrows.emplace_back(go);
    return arrows;
}

// The buy dialog points with arrows of its own that outlive it; only those
// made while it was open go, never an arrow that was there before.
void DestroyArrowsSince(const std::vector<Ref<GameObject>>& before) {
    for (GameObject* go : GameObject::FindGameObjectsWithTag(AppUtil::kTutorialTag)) {
        bool old = false;
        for (const Ref<GameObject>& seen : before) old = old || seen.get() == go;
        if (!old) engine::Object::Destroy(go);
    }
}

bool SaveAlive() { return SaveDataManager::Instance() != nullptr; }

int Silver() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save ? save->GetSilver() : 0;
}

int SmallSeeds() {
    SaveDataManager* save = SaveDataManager::Instance();
    const SeedOds* seed = SeedOds::GetData(SeedOds::SmallSeedId);
    return save && seed ? save->GetItemCount(seed->ItemId()) : 0;
}

int Held(const FlowerVariationOds* flower) {
    SaveDataManager* save = SaveDataManager::Instance();
    return save && flower ? save->GetItemCount(flower->ItemId()) : 0;
}

void StopScrolling(engine::Component* cell) {
    if (auto* list = cell->GetComponentInParent<ScrollController>()) list->SetEnabled(false);
}

// The drag arrow: it slides from the flower over to the keeper, over and
// over, pointing at the flower.
GameObject* MakeDragArrow(Vector2 from, Vector2 to) {
    RectTransform* root = LessonRoot();
    if (!root) return nullptr;
    ImageBuilder ib(AppUtil::kArrowSprite, false);
    ib.SetSizeBySprite();
    ib.SetParent(root);
    ib.SetAnchor(0.0f, 0.0f);
    ib.SetPivot(0.5f, 0.0f);
    ib.SetPosition(from);
    ib.SetRotation(kPointLeft);
    ib.NonRaycastTarget(true);
    GameObject* arrow = ib.Show();
    if (auto* rt = arrow ? dynamic_cast<RectTransform*>(arrow->transform()) : nullptr) {
        engine::Tweens::AnchorPos(rt, to, kDragSeconds)->SetEase(DragCurve())->SetLoops(-1);
    }
    return arrow;
}

// Opens a tab through its spotlight and waits until its list shows.
engine::Task<void> OpenTabAsync(Ref<ShopScene> self, int tab, engine::CancellationToken token) {
    Ref<GameObject> mask = self ? self->CreateTabMask(tab) : nullptr;
    std::function<bool()> shown = [self, tab] {
        return !self || static_cast<int>(self->activators.size()) <= tab ||
               self->activators[static_cast<std::size_t>(tab)]->IsActive();
    };
    engine::Task<void> opened = engine::WaitUntil(std::move(shown), engine::FramePhase::Update, token);
    co_await opened;
    DestroyOwn(mask);
}

}  // namespace

GameObject* ShopScene::CreateTabMask(int tabNum) {
    if (tabNum < 0 || tabNum >= static_cast<int>(toggles.size())) return nullptr;
    engine::Toggle* toggle = toggles[static_cast<std::size_t>(tabNum)].get();
    engine::Graphic* graphic = toggle ? toggle->targetGraphic() : nullptr;
    RectTransform* root = LessonRoot();
    if (!graphic || !root) return nullptr;
    GameObject* container = UIUtil::CreateEmpty("TabMask", root);
    auto* holder = container ? dynamic_cast<RectTransform*>(container->transform()) : nullptr;
    if (!holder) return container;
    // Spanning the UI root, so safe-area points hold inside it too.
    holder->SetAnchorMin({0.0f, 0.0f});
    holder->SetAnchorMax({1.0f, 1.0f});
    holder->SetSizeDelta({0.0f, 0.0f});
    holder->SetAnchoredPosition({0.0f, 0.0f});

    auto* tab = static_cast<RectTransform*>(graphic->transform());
    const Vector2 c = SafePoint(WorldCenter(tab));
    MakeSpotlight({{c, SafeSize(tab) + Vector2(kTabMargin, kTabMargin)}}, holder);
    AppUtil::CreateTutorialArrow(c + Vector2(0.0f, kTabArrowLift), 0.0f, {0.0f, 0.0f}, holder);
    return container;
}

engine::Task<void> ShopScene::BackTutorial() {
    GameObject* back = GameObject::Find(kBackButtonName);
    auto* rt = back ? dynamic_cast<RectTransform*>(back->transform()) : nullptr;
    if (!rt) co_return;
    // Both stay until the player leaves through the button. The button
    // sits at the top edge, where an arrow from above would hang off the
    // screen: it points from the side instead.
    const Vector2 c = SafePoint(WorldCenter(rt));
    MakeSpotlight({{c, SafeSize(rt) + Vector2(kTabMargin, kTabMargin)}});
    MakeArrow(c + Vector2(kSideArrowOffset, 0.0f), kPointLeft);
    co_return;
}

engine::Task<void> ShopScene::BuyTutorial(bool needDelay) {
    const Ref<ShopScene> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    if (needDelay) {
        engine::Task<void> settled = engine::DelayFrame(2, engine::FramePhase::Update, token);
        co_await settled;
        if (!self) co_return;
    }

    RectTransform* root = LessonRoot();
    if (!root) co_return;
    ShopContent* seedCell = nullptr;
    const std::vector<ShopContent*> cells = root->gameObject()->GetComponentsInChildren<ShopContent>(false);
    for (ShopContent* cell : cells) {
        const auto* seed = dynamic_cast<const SeedOds*>(cell->key);
        if (seed && seed->Id() == SeedOds::SmallSeedId) {
            seedCell = cell;
            break;
        }
    }
    if (!seedCell) co_return;
    StopScrolling(seedCell);
    for (ShopContent* cell : cells) {
        if (engine::Button* button = cell->button.get(); button && cell != seedCell) button->SetInteractable(false);
    }
    auto* rt = static_cast<RectTransform*>(seedCell->transform());
    const Vector2 size = SafeSize(rt);
    const Vector2 c = SafePoint(WorldCenter(rt));
    // Above the cell's top edge, whatever its pivot.
    const Vector2 tip(c.x, c.y + size.y * 0.6f);

    Ref<GameObject> arrow;
    while (true) {
        // The buy dialog takes the spotlight into its window and it goes
        // with the dialog, so every round needs a fresh one.
        const Ref<GameObject> spotlight = MakeSpotlight({{c, size + Vector2(kCellMargin, kCellMargin)}});
        DestroyOwn(arrow);
        arrow = MakeArrow(tip, 0.0f, AppUtil::kTutorialTag);
        if (!spotlight) co_return;
        const std::vector<Ref<GameObject>> before = TaggedArrows();
        engine::Task<void> used = engine::WaitUntilDestroy(spotlight.get(), token);
        co_await used;
        engine::Task<void> settled = engine::NextFrame(engine::FramePhase::Update, token);
        co_await settled;
        if (!self || !SaveAlive()) co_return;
        DestroyOwn(arrow);
        DestroyArrowsSince(before);
        if (SmallSeeds() >= kLessonSeeds) break;
    }

    engine::Task<void> told = AppUtil::ShowTutorialDialogAsync(TutorialIds::MoveToGardenMessage(), kNoFlag);
    co_await told;
    if (!self) co_return;
    engine::Task<void> hint = BackTutorial();
    co_await hint;
}

engine::Task<void> ShopScene::SellTutorial() {
    const Ref<ShopScene> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);

    engine::Task<void> sellTab = OpenTabAsync(self, TabSell, token);
    co_await sellTab;
    // The grid binds its cells in the frame after the tab opens.
    engine::Task<void> bound = engine::NextFrame(engine::FramePhase::Update, token);
    co_await bound;
    if (!self || !SaveAlive()) co_return;

    const FlowerVariationOds* clover = Spot::LessonClover();
    RectTransform* root = LessonRoot();
    if (!clover || !root) co_return;
    SellContent* found = nullptr;
    for (SellContent* cell : root->gameObject()->GetComponentsInChildren<SellContent>(false)) {
        if (cell->flower() == clover) {
            if (!found) found = cell;
            continue;
        }
        // Only the clover may be touched while the lesson runs.
        cell->SetEnabled(false);
        if (engine::Button* button = cell->button.get()) button->SetInteractable(false);
    }
    if (!found) co_return;
    StopScrolling(found);
    auto* cellRect = static_cast<RectTransform*>(found->transform());
    const Vector2 t = SafePoint(cellRect->position());
    const Vector2 flowerHole = SafeSize(cellRect) + Vector2(kFlowerMargin, kFlowerMargin);
    const Vector2 side(kSideArrowOffset, 0.0f);

    if (Silver() == kFirstSilver) {
        engine::Task<void> first = AppUtil::ShowTutorialDialogAsync(TutorialIds::FirstSellMessage(), kNoFlag);
        co_await first;
        if (!self || !SaveAlive()) co_return;
        // The keeper's drop rectangle is in screen pixels.
        const engine::Rect staff = SellContent::staffRect;
        const Vector2 keeper = SafePoint(Vector3(staff.center().x, staff.center().y, 0.0f));
        const Vector3 scale = root->lossyScale();
        const Vector2 keeperSize(scale.x != 0.0f ? staff.width / scale.x : staff.width,
                                 scale.y != 0.0f ? staff.height / scale.y : staff.height);
        Ref<GameObject> spotlight =
            MakeSpotlight({{keeper, keeperSize + Vector2(kFlowerMargin, kFlowerMargin)}, {t, flowerHole}});
        Ref<GameObject> arrow = MakeDragArrow(t + side, keeper + side);
        std::function<bool()> fingerDown = [] { return GameInput::IsButton(); };
        while (Silver() == kFirstSilver) {
            Show(spotlight);
            Show(arrow);
            engine::Task<void> released = engine::WaitWhile(fingerDown, engine::FramePhase::Update, token);
            co_await released;
            if (!self || !SaveAlive()) co_return;
        }
        DestroyOwn(spotlight);
        DestroyOwn(arrow);
        engine::Task<void> all = AppUtil::ShowTutorialDialogAsync(TutorialIds::AllSellMessage(), kNoFlag);
        co_await all;
        if (!self || !SaveAlive()) co_return;
    }

    // Tapping the clover opens its detail, which sells; the detail hides
    // this spotlight and its arrow (found by tag) and shows them again.
    Ref<GameObject> spotlight = MakeSpotlight({{t, flowerHole}});
    Ref<GameObject> arrow = MakeArrow(t + side, kPointLeft, AppUtil::kTutorialTag);
    const std::int64_t goal = Spot::LessonTarget();
    std::function<bool()> opened = [clover] {
        return GameObject::FindWithTag(kPanelTag) != nullptr || Held(clover) <= 0;
    };
    while (Silver() < goal && Held(clover) > 0) {
        Show(spotlight);
        Show(arrow);
        engine::Task<void> detail = engine::WaitUntil(opened, engine::FramePhase::Update, token);
        co_await detail;
        const Ref<GameObject> panel = GameObject::FindWithTag(kPanelTag);
        if (!panel) continue;  // no clover left: on to buying
        if (GameObject* shown = arrow.get()) shown->SetActive(false);
        engine::Task<void> closed = engine::WaitUntilDestroy(panel.get(), token);
        co_await closed;
        engine::Task<void> settled = engine::NextFrame(engine::FramePhase::Update, token);
        co_await settled;
        if (!self || !SaveAlive()) co_return;
    }
    DestroyOwn(spotlight);
    DestroyOwn(arrow);

    engine::Task<void> buy = AppUtil::ShowTutorialDialogAsync(TutorialIds::BuyMessage(), kNoFlag);
    co_await buy;
    if (!self) co_return;
    engine::Task<void> itemTab = OpenTabAsync(self, TabItemBuy, token);
    co_await itemTab;
    if (!self) co_return;
    engine::Task<void> buying = BuyTutorial(false);
    co_await buying;
}

}  // namespace LocalApplication
