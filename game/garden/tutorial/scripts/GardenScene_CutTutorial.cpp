// The opening lesson's cutting step: the player cuts every bloomed flower of
// the first two creatures, presses back, and watches the bare ones leave.
#include <memory>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/Cutting.h"
#include "game/creatures/Field.h"
#include "game/creatures/NormalChara.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/UnmaskBuilder.h"

namespace LocalApplication {
namespace {

using CharaList = std::vector<engine::Ref<NormalChara>>;

// An arrow above each creature there is; with placeholders, a target's
// child index stays its field's index.
engine::GameObject* CharaArrows(const CharaList& charas, bool placeholders) {
    engine::GameObject* group = TutorialGuide::CreateArrowGroup();
    for (const auto& chara : charas) {
        if (chara) {
            TutorialGuide::AddArrow(group, chara->transform()->position(), TutorialGuide::kCharaArrowLift);
        } else if (placeholders) {
            TutorialGuide::AddPlaceholder(group);
        }
    }
    return group;
}

void SetCharaTouch(const CharaList& charas, bool enabled) {
    for (const auto& chara : charas) {
        if (chara) chara->SetColliderEnabled(enabled);
    }
}

}  // namespace

engine::Task<void> GardenScene::CutTutorial() { return TutorialGuide::Guard(CutTutorialSteps()); }

engine::Task<void> GardenScene::CutTutorialSteps() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    const std::vector<Field*> fields = TutorialGuide::TutorialFields();
    CharaList charas;
    bool everyField = true;
    for (Field* field : fields) {
        if (auto* collider = field->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
        charas.push_back(field->chara);
        everyField = everyField && field->chara;
    }
    // Only the first visit explains; after a restart with one creature gone
    // the player knows the step.
    if (everyField) {
        SetCharaTouch(charas, false);
        co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::FirstCutMessage(), -1);
        if (!self) co_return;
    }
    SetCharaTouch(charas, true);

    const auto fieldLight = TutorialGuide::FieldSpotlight(fields);
    engine::Ref<engine::GameObject> spotlight;
    engine::Ref<engine::GameObject> group;
    engine::Ref<engine::GameObject> backArrow;
    bool allCut = false;
    while (!allCut) {
        if (!spotlight) spotlight = engine::Ref<engine::GameObject>(fieldLight->Show());
        if (!group) group = engine::Ref<engine::GameObject>(CharaArrows(charas, false));
        if (!spotlight) co_return;
        // The creature's menu takes the spotlight over and lets it go as it
        // closes, by the cut button or otherwise.
        co_await engine::WaitUntilDestroy(spotlight.get(), token);
        co_await engine::Yield(engine::FramePhase::Update, token);
        if (!self) co_return;

        if (!dynamic_cast<Cutting*>(CharaOperate::operating())) {
            // Closed without cutting: a fresh spotlight and arrows.
            TutorialGuide::Destroy(group.get());
            spotlight = {};
            group = {};
            continue;
        }
        spotlight = engine::Ref<engine::GameObject>(fieldLight->Show());
        // Over the cutting screen's own buttons, so that only the creatures
        // take the scissors.
        if (spotlight) spotlight->transform()->SetAsLastSibling();
        TutorialGuide::Destroy(group.get());
        group = engine::Ref<engine::GameObject>(CharaArrows(charas, true));
        while (CharaOperate::operating()) {
            if (!allCut) {
                allCut = true;
                for (std::size_t i = 0; i < charas.size(); ++i) {
                    NormalChara* chara = charas[i].get();
                    if (!chara) continue;
                    if (chara->AnyFlower()) {
                        allCut = false;
                    } else if (group && static_cast<int>(i) < group->transform()->childCount()) {
                        group->transform()->GetChild(static_cast<int>(i))->gameObject()->SetActive(false);
                    }
                }
                if (allCut) {
                    // Nothing left to cut: the light moves onto the way back.
                    TutorialGuide::Destroy(group.get());
                    TutorialGuide::Destroy(spotlight.get());
                    group = {};
                    CharaOperate* op = CharaOperate::operating();
                    engine::GameObject* back = op ? op->backButton() : nullptr;
                    auto* backRect = back ? dynamic_cast<engine::RectTransform*>(back->transform()) : nullptr;
                    if (backRect) {
                        spotlight = engine::Ref<engine::GameObject>(TutorialGuide::ButtonSpotlight(backRect)->Show());
                        backArrow = engine::Ref<engine::GameObject>(
                            TutorialGuide::ArrowAt(TutorialGuide::ButtonCentre(backRect), TutorialGuide::kButtonArrowLift));
                    }
                }
            }
            co_await engine::Yield(engine::FramePhase::Update, token);
            if (!self) co_return;
        }
        // Back before everything was cut: the field spotlight and the
        // arrows stay as they are, those of bare creatures hidden, for the
        // next tap on a creature.
    }

    TutorialGuide::Destroy(spotlight.get());
    TutorialGuide::Destroy(backArrow.get());
    TutorialGuide::Destroy(group.get());
    TutorialGuide::SetInputLocked(true);
    // A creature whose last flower was cut leaves the garden.
    auto anyStays = [charas] {
        for (const auto& chara : charas) {
            if (chara) return true;
        }
        return false;
    };
    co_await engine::WaitWhile(anyStays, engine::FramePhase::Update, token);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(false);
    co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::AllCuttedMessage(), -1);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(true);
    co_await engine::Delay(0.3, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    TutorialGuide::SetInputLocked(false);
    MoveShopTutorial().Forget();
}

}  // namespace LocalApplication
