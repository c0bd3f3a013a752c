/*
 * Keeps the favourite space in step with the save: a coroutine polls whether the save holds a
 * creature for this plot id and passes each change to SetActive, which swaps the touch collider
 * for the feed box. SetUp has to come first, since the watcher started by Init works on the
 * references stored there. An occupied state found without the tutorial flag also opens the
 * tutorial and removes the hint.
 */
#include "game/creatures/FavoriteSpace.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ResourceManager.h"
#include "game/creatures/IFeedBox.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"

namespace LocalApplication {

namespace {

// Places are found by this tag (the garden fields carry it too).
constexpr const char* kPlaceTag = "Field";
constexpr engine::Vector3 kTouchBox{1.4f, 1.2f, 0.1f};
constexpr engine::Vector3 kHintPosition{0.0f, 0.8f, 0.0f};
constexpr int kHintOrder = 32000;

bool Occupied() { return SaveDataManager::Instance()->GetFieldChara(FavoriteSpace::FavoriteSpaceId) != nullptr; }

}  // namespace

FavoriteSpace* FavoriteSpace::SetUp(engine::GameObject* go) {
    if (!go) return nullptr;
    // A second call must not add another hint, feed box and component to the same object.
    if (auto* existing = go->GetComponent<FavoriteSpace>()) return existing;
    go->SetTag(kPlaceTag);
    go->SetLayer(kLayer);
    engine::BoxCollider* box = go->GetComponent<engine::BoxCollider>();
    if (!box) {
        box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(kTouchBox);
    }
    auto* space = go->AddComponent<FavoriteSpace>();
    space->collider = box;
    space->feedBox = IFeedBox::create(go->transform());
    // Hidden until CheckCharacter applies the real state for the first time.
    if (engine::GameObject* feed = space->feedBox.get()) feed->SetActive(false);
    engine::GameObject* hint = engine::GameObject::Create("HelpSign", go->transform());
    hint->transform()->SetLocalPosition(kHintPosition);
    auto* sprite = hint->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(ResourceManager::GetSprite(HedgehogScene::kHelpMarkSprite));
    sprite->SetSortingOrder(kHintOrder);
    space->tutorialButton = hint;
    return space;
}

void FavoriteSpace::Init() { CheckCharacter().Forget(); }

void FavoriteSpace::SetSpacePosition(engine::Vector3 value) {
    position = value;
    if (engine::GameObject* box = feedBox.get()) box->transform()->SetPosition(position + FeedBoxOffset);
}

void FavoriteSpace::SetActive(bool charaEnable) {
    if (engine::GameObject* box = feedBox.get()) box->SetActive(charaEnable);
    if (engine::Collider* touch = collider.get()) touch->SetEnabled(!charaEnable);
    if (!charaEnable) return;
    SaveDataManager& save = *SaveDataManager::Instance();
    if (save.IsProgressFlag(SaveDataManager::ProgressId::FavoriteTutorial)) return;
    AppUtil::ShowTutorialDialogsAsync(TutorialIds::FavoriteTutorial(), SaveDataManager::ProgressId::FavoriteTutorial)
        .Forget();
    if (engine::GameObject* hint = tutorialButton.get()) engine::Object::Destroy(hint);
    tutorialButton = nullptr;
}

engine::Task<void> FavoriteSpace::CheckCharacter() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    bool last = Occupied();
    // Applied once before the loop, which reacts to changes alone; a creature already stored would
    // otherwise leave the box hidden.
    SetActive(last);
    while (true) {
        // last lives in the coroutine's frame, so the reference stays valid while the wait is
        // suspended.
        auto changed = [&last] { return Occupied() != last; };
        co_await engine::WaitUntil(changed, engine::FramePhase::PreLateUpdate, token);
        // Flipped before the extra frame: if the save changes back during that frame, the next
        // wait sees the difference at once and the newer state is applied after it.
        last = !last;
        // The box follows a frame later, once the creature has settled.
        co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
        SetActive(last);
    }
}

}  // namespace LocalApplication
