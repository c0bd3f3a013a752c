#include "game/creatures/FavoriteSpace.h"

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Object.h"
#include "game/data/save/SaveDataManager.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"

namespace LocalApplication {

namespace {

bool Occupied() { return SaveDataManager::Instance()->GetFieldChara(FavoriteSpace::FavoriteSpaceId) != nullptr; }

}  // namespace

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
    SetActive(last);
    while (true) {
        auto changed = [&last] { return Occupied() != last; };
        co_await engine::WaitUntil(changed, engine::FramePhase::PreLateUpdate, token);
        last = !last;
        // The box follows a frame later, once the creature has settled.
        co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
        SetActive(last);
    }
}

}  // namespace LocalApplication
