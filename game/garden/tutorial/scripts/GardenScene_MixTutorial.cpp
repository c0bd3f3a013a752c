// The opening lesson's first step: three samples walk in and the player
// picks the pattern of the own creature from them.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/care/mix/MixSample.h"
#include "game/core/PrefabId.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilScene.h"
#include "game/creatures/Field.h"
#include "game/creatures/NormalChara.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/master/TutorialOds.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/garden/GardenVisitor.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/stage/TouchTrigger.h"
#include "game/garden/tutorial/TutorialGuide.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

// Runs the pattern choice as one coroutine, with free helpers for the samples' places, their touch
// and the question. The interface and the fields are hidden while three samples are made at the
// garden's entry, walk to their spots and become touchable. A touch opens a yes/no dialog, and a
// yes completes a shared completion source that the coroutine awaits. The chosen sample's pattern
// is saved and a creature takes its place, while the others walk off. The interface and fields
// then come back before the first sowing step is started. After each wait the scene is checked
// through a Ref before any member is used.
constexpr int kSampleCount = 3;
constexpr float kIconBox = 100.0f;

// Left at once, middle 10 frames later, right 40 frames later.
engine::Vector3 SampleSpot(int i) {
    // The middle sample stands further along z than its neighbours: index 0 gives (-3.5, 0, -1),
    // index 1 gives (0, 0, 2) and index 2 gives (3.5, 0, -1).
    return {static_cast<float>(i - 1) * 3.5f, 0.0f, static_cast<float>(1 - std::abs(i - 1)) * 3.0f - 1.0f};
}

// Accepts a null sample or one without a collider, so callers can pass on a failed instantiation
// unchecked.
void SetSampleTouch(MixSample* sample, bool enabled) {
    if (sample && sample->collider) sample->collider->SetEnabled(enabled);
}

// The sample's look above the question: its parts' icons on one spot.
void ShowLook(engine::GameObject* dialog, const MixSample* sample) {
    // The look hangs on the dialog's first child; a dialog that was not shown or has no children
    // gets no look.
    engine::Transform* window = dialog && dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
    if (!window) return;
    engine::GameObject* holder = UIUtil::CreateEmpty("Look", {0.0f, -90.0f}, window);
    if (auto* rt = holder ? dynamic_cast<engine::RectTransform*>(holder->transform()) : nullptr) {
        // A point of no size, 90 below the middle of the window's top edge, so the icons are
        // placed from the top whatever the window's height.
        rt->SetAnchorMin({0.5f, 1.0f});
        rt->SetAnchorMax({0.5f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, -90.0f});
    }
    for (int type = 0; type < MixPartsOds::PartsLength; ++type) {
        const MixPartsOds* part = sample->Item(type);
        const auto sprite = part ? part->Icon() : nullptr;
        if (!sprite || !holder) continue;
        const engine::Vector2 size = sprite->rect().size();
        // Scales the longer side to 100 and keeps the proportions: 200 x 50 gets the factor 0.5
        // and becomes 100 x 25, and 50 x 40 is enlarged to 100 x 80. A sprite without size keeps
        // the factor 1, which avoids a division by zero.
        const float fit = std::max(size.x, size.y) > 0.0f ? kIconBox / std::max(size.x, size.y) : 1.0f;
        ImageBuilder icon(sprite, false);
        icon.SetSize(size * fit);
        icon.NonRaycastTarget(true);
        icon.SetParent(holder);
        icon.Show();
    }
}

// The yes/no question for one sample; yes decides for it.
void AskSample(engine::Ref<MixSample> sample, int index, std::shared_ptr<engine::CompletionSource<int>> choice) {
    // The touch handler holds a Ref, so a sample destroyed in the meantime ends here. ShowLook
    // reads the sample without a check and relies on this.
    if (!sample) return;
    SoundManager::Instance()->PlaySe(SoundId::se06_popup);
    const TutorialOds* row = TutorialOds::GetData(TutorialIds::CheckSelectMixMessage());
    DialogBuilder dialog(DialogType::YesNo);
    // Without the row the question still opens, only without its text and window size, so the
    // lesson can go on.
    if (row) {
        dialog.SetText(row->Text());
        dialog.SetSize(row->WindowSize());
    }
    dialog.SetTextOffset(30.0f, -140.0f, -30.0f, 160.0f);
    // Only yes has a listener. A no leaves the choice open, and the player can touch the same
    // sample or another one. TrySetResult lets a second yes pass without effect.
    dialog.SetButtonListener(DialogBuilder::YES, [choice, index] { choice->TrySetResult(index); });
    engine::GameObject* shown = dialog.Show();
    ShowLook(shown, sample.get());
}

}  // namespace

engine::Task<void> GardenScene::MixTutorial() { return TutorialGuide::Guard(MixTutorialSteps()); }

engine::Task<void> GardenScene::MixTutorialSteps() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GardenScene> self(this);
    // Stays off until the end of the step, where it is turned on again together with the fields.
    SetUiActive(false);
    engine::Ref<engine::GameObject> fieldsParent;
    // Looks for the first tagged object that has a Field and a parent. Hiding that parent hides
    // the fields below it in one go, and the Ref is kept to show them again later.
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(Field::kTag)) {
        if (!object->GetComponent<Field>() || !object->transform()->parent()) continue;
        fieldsParent = engine::Ref<engine::GameObject>(object->transform()->parent()->gameObject());
        break;
    }
    if (fieldsParent) fieldsParent->SetActive(false);

    engine::GameObject* holder = engine::GameObject::Create("MixSamples");
    const auto layout = GardenBackground::backgroundItem();
    // Without a background layout the samples start from, and later return to, the origin.
    const engine::Vector3 entry = layout ? layout->EntryPos() : engine::Vector3{};
    std::vector<engine::Ref<MixSample>> samples;
    for (int i = 0; i < kSampleCount; ++i) {
        engine::GameObject* made =
            Util::Instantiate(PrefabId::MixSample, entry, engine::Quaternion::identity(), holder->transform());
        auto* sample = made ? made->GetComponent<MixSample>() : nullptr;
        // No touch before the question: a sample touched during the dialogs or the walk would have
        // no choice to answer.
        SetSampleTouch(sample, false);
        // A failed sample still takes its slot as an empty Ref, so the index stays the same for
        // the spot, the delay and the choice.
        samples.emplace_back(sample);
    }

    co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::InitMessage(), -1);
    if (!self) co_return;

    std::vector<engine::Task<void>> walks;
    for (int i = 0; i < kSampleCount; ++i) {
        if (samples[i]) walks.push_back(samples[i]->MoveAsync(SampleSpot(i), i * i * 10));
    }
    // Resumes when the last walk is over, so the next message waits for the right-hand sample,
    // which sets out last.
    co_await engine::WhenAll(std::move(walks));
    co_await engine::Yield(engine::FramePhase::Update, token);
    if (!self) co_return;

    co_await AppUtil::ShowTutorialDialogsAsync(TutorialIds::ComeMixMessage(), -1);
    if (!self) co_return;

    engine::Ref<engine::GameObject> arrows(TutorialGuide::CreateArrowGroup());
    // Shared, because the touch handlers and the dialogs' yes listeners hold it as well as this
    // coroutine.
    auto choice = std::make_shared<engine::CompletionSource<int>>();
    for (int i = 0; i < kSampleCount; ++i) {
        MixSample* sample = samples[i].get();
        if (!sample) continue;
        // Arrows are placed from the samples' positions now, which is why this comes after the
        // walks.
        TutorialGuide::AddArrow(arrows.get(), sample->transform()->position(), TutorialGuide::kCharaArrowLift);
        SetSampleTouch(sample, true);
        if (auto* trigger = sample->GetComponent<TouchTrigger>()) {
            trigger->AddShortTouch([ref = samples[i], i, choice] { AskSample(ref, i, choice); });
        }
    }
    auto decided = choice->Task();
    // The lesson rests here until a yes delivers an index from 0 to 2.
    const int chosen = co_await decided;
    co_await engine::Yield(engine::FramePhase::Update, token);
    if (!self) co_return;
    TutorialGuide::Destroy(arrows.get());

    SaveDataManager& save = *SaveDataManager::Instance();
    for (int i = 0; i < kSampleCount; ++i) {
        MixSample* sample = samples[i].get();
        if (!sample) continue;
        // Touch goes off for the chosen sample and the others alike, so no further question opens
        // from them.
        SetSampleTouch(sample, false);
        if (i != chosen) {
            // Not awaited: the others walk back to the entry while the lesson goes on.
            sample->MoveAsync(entry, 0).Forget();
            continue;
        }
        // The position and the pattern are read before the sample is destroyed; the new creature
        // is set down on the same spot.
        const engine::Vector3 spot = sample->transform()->position();
        save.ChangeMixPattern(sample->MixId, true);
        engine::Object::Destroy(sample->gameObject());
        GardenVisitor::freeChara = save.EntryChara(-1, HolesData::TutorialMixHoleId, true);
        // Without an entry in the save no creature is made, and the lesson continues all the same.
        engine::GameObject* made = GardenVisitor::freeChara ? Util::Instantiate(PrefabId::NormalChara) : nullptr;
        if (auto* chara = made ? made->GetComponent<NormalChara>() : nullptr) {
            chara->InitWandering(GardenVisitor::freeChara, spot);
            chara->SetColliderEnabled(false);
        }
    }

    co_await AppUtil::ShowTutorialDialogAsync(TutorialIds::SelectedMixMessage(), -1);
    if (!self) co_return;
    co_await engine::Delay(0.3, engine::DelayType::Scaled, engine::FramePhase::Update, token);
    if (!self) co_return;
    // The fields must be active again before the sowing step starts, since that step works on
    // them.
    SetUiActive(true);
    if (fieldsParent) fieldsParent->SetActive(true);
    // Started without being awaited, so this step ends here and the next one runs under its own
    // Guard.
    SowTutorial1().Forget();
}

}  // namespace LocalApplication
