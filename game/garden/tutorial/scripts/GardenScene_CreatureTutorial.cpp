// The opening lesson's creature steps: the first two creatures arrive on the
// sown fields, and their flowers bloom at once.
#include <memory>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Ref.h"
#include "game/creatures/Field.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"

namespace LocalApplication {
namespace {

constexpr int kOwnKind = -1;
constexpr int kCompanionKind = 0;
// Frames between seating the own creature and its companion; skipped when SetFreeChara seated the
// first one.
constexpr int kCompanionDelayFrames = 12;

// A new creature of the kind, or after a restart the record of that kind
// the player already has; null when there is neither.
std::shared_ptr<Save::CharaHash> EnterOrFind(int kind, int holeId) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // The save is asked for a new entry first; only when it gives none is the first existing
    // record of the kind used.
    if (auto key = save.EntryChara(kind, holeId, true)) return key;
    const auto existing = save.GetCharaHashes(kind, false);
    return existing.empty() ? nullptr : existing.front();
}

// Waits until the creature has walked in and stopped, then makes it
// untouchable.
engine::Task<void> SettleAsync(engine::Ref<NormalChara> chara, engine::CancellationToken token) {
    // A creature that is gone, or has no mover, counts as not moving, so the waits below cannot
    // hang on a destroyed one.
    auto moving = [chara] { return chara && chara->charaMover() && chara->charaMover()->IsMove(); };
    auto startedOrGone = [chara, moving] { return !chara || moving(); };
    // Wait for the walk to begin first: a creature that has not set off yet would pass the second
    // wait at once and be taken for settled.
    co_await engine::WaitUntil(startedOrGone, engine::FramePhase::Update, token);
    co_await engine::WaitWhile(moving, engine::FramePhase::Update, token);
    co_await engine::Yield(engine::FramePhase::PostLateUpdate, token);
    if (chara) chara->SetColliderEnabled(false);
}

}  // namespace

engine::Task<void> GardenScene::EntryTutorial() { return TutorialGuide::Guard(EntryTutorialSteps()); }

engine::Task<void> GardenScene::EntryTutorialSteps() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The dialogs are awaited without the token, so the scene may be gone when they return. Each
    // such wait is followed by a check of this Ref before going on.
    const engine::Ref<GardenScene> self(this);
    TutorialGuide::SetInputLocked(true);
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    Field* own = fields.size() > 0 ? fields[0] : nullptr;
    Field* companion = fields.size() > 1 ? fields[1] : nullptr;

    // SetFreeChara is called only when a free creature is waiting and the first field exists. If
    // it succeeds, the own record is not entered here and the delay is skipped.
    if (!(GardenVisitor::freeChara && own && own->SetFreeChara())) {
        // Never seat none: after a restart the own record exists already.
        if (auto key = EnterOrFind(kOwnKind, HolesData::TutorialMixHoleId); key && own) own->SetChara(key, true);
        co_await engine::DelayFrame(kCompanionDelayFrames, engine::FramePhase::Update, token);
        if (!self) co_return;
    }
    // Cleared on both paths, so a later run does not seat the same free creature again.
    GardenVisitor::freeChara.reset();
    // The lookup runs before the field is checked, so the record may be entered even when there is
    // no second field to seat it on.
    if (auto key = EnterOrFind(kCompanionKind, HolesData::TutorialSoltAndPepperHoleId); key && companion) {
        companion->SetChara(key, true);
    }

    std::vector<engine::Task<void>> settling;
    for (Field* field : fields) {
        // Fields without a creature add no wait; with none seated the list stays empty.
        if (field->chara) settling.push_back(SettleAsync(field->chara, token));
    }
    auto settled = engine::WhenAll(std::move(settling));
    co_await settled;
    co_await engine::Yield(engine::FramePhase::Update, token);
    if (!self) co_return;

    // The dialog needs the player's tap, so the UI is open just for it and locked again for the
    // short pause that follows.
    TutorialGuide::SetInputLocked(false);
    co_await AppUtil::ShowTutorialDialogAsync(TutorialIds::EntryMessage(), -1);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(true);
    co_await engine::Delay(0.3, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    // Started without awaiting, so the next step runs under its own Guard and this one can finish.
    // The input is still locked at this point.
    WeedTutorial().Forget();
}

engine::Task<void> GardenScene::WeedTutorial() { return TutorialGuide::Guard(WeedTutorialSteps()); }

engine::Task<void> GardenScene::WeedTutorialSteps() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    TutorialGuide::SetInputLocked(true);
    std::vector<engine::Task<void>> blooms;
    // Goes by tag and not by field, so it takes in every creature the search finds, including any
    // that stand on no lesson field.
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Character")) {
        auto* chara = object->GetComponent<NormalChara>();
        if (!chara) continue;
        // Stays off past the end of this step; the cutting step turns the colliders back on when
        // the player may tap the creatures.
        chara->SetColliderEnabled(false);
        blooms.push_back(chara->SetTutorialFlowerAsync());
    }
    auto bloomed = engine::WhenAll(std::move(blooms));
    // The blooms run side by side, and the half-second pause starts only after the last has
    // finished.
    co_await bloomed;
    co_await engine::Delay(0.5, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(false);
    co_await AppUtil::ShowTutorialDialogAsync(TutorialIds::WeedMessage(), -1);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(true);
    co_await engine::Delay(0.3, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    // Unlocked before the hand-over because the cutting step opens with a dialog or a tap on a
    // creature and does not unlock the input itself until later.
    TutorialGuide::SetInputLocked(false);
    CutTutorial().Forget();
}

}  // namespace LocalApplication
