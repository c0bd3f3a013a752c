/*
 * Loads the garden, swaps its normal UI for a panel of target buttons and waits until that panel
 * is destroyed. The panel's life is the picker's state: the back button and an accepted creature
 * both end the picker by destroying it, which wakes the waiting coroutine. What was hidden is
 * recorded in a scope object whose destructor puts it back, so an early return or a cancelled wait
 * restores it as well. Each button is moved by its own detached coroutine, which ends when the
 * button or its creature goes.
 */
#include "game/garden/garden/GardenCharaPicker.h"

#include <memory>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"
#include "game/core/UtilScene.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/garden/GardenMessage.h"
#include "game/garden/garden/GardenScene.h"
#include "game/garden/services/CareServices.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr const char* kPanelTag = "UiPanel";

// ICharacter is cast across to the engine component that implements it; a null pointer, or a
// creature that is no component, gives null.
engine::GameObject* ObjectOf(ICharacter* chara) {
    auto* component = dynamic_cast<engine::Component*>(chara);
    return component ? component->gameObject() : nullptr;
}

// Dereferences the creature unchecked, so callers test their reference first.
engine::Vector2 CanvasPosition(ICharacter* chara) { return UIUtil::WorldPos2ScreenPos(chara->rendererBounds().center); }

// What the picker hides, given back however the picker ends: its last
// step, a cancelled wait or the garden going.
class PickerRestore {
public:
    // The mark is global: goods code reads it through the hook set in GardenInstall.
    PickerRestore() { GardenScene::CharaSelecting = true; }
    ~PickerRestore() {
        GardenScene::CharaSelecting = false;
        if (container) container->SetActive(true);
        for (const auto& field : hiddenMarks) {
            if (field) field->CheckEmptyMark(true);
        }
    }
    // A copy would run the restoring destructor a second time, while the picker is still open.
    PickerRestore(const PickerRestore&) = delete;
    PickerRestore& operator=(const PickerRestore&) = delete;

    // Both fields hold Refs because the garden may be destroyed before the destructor runs.
    engine::Ref<engine::GameObject> container;
    std::vector<engine::Ref<IField>> hiddenMarks;
};

}  // namespace

engine::Task<void> GardenCharaPicker::SelectGardenCharaAsync(std::string text, Decision func) {
    CareServices::unsetCurrentSurveyChara();
    const bool inGarden = SceneLoader::currentSceneName() == StagioScene::Garden;
    // Taken before the load starts; afterwards the main object could already be the new garden's.
    const engine::Ref<engine::GameObject> oldMain(Util::GetMain());
    SceneLoader::LoadScene(StagioScene::Garden, SceneLoader::defaultTransitionTime);
    // When the garden is reloaded over itself, the old GardenScene would satisfy the wait below at
    // once and the picker would attach to a dying scene. The old main object therefore has to go
    // first.
    if (inGarden) {
        co_await engine::WaitUntilDestroy(oldMain.get());
        co_await engine::NextFrame();
    }
    co_await engine::WaitUntil([] { return Util::GetMain<GardenScene>() != nullptr; });
    co_await RunPickerAsync(std::move(text), std::move(func));
}

engine::Task<void> GardenCharaPicker::RunPickerAsync(std::string text, Decision func) {
    GardenScene* scene = Util::GetMain<GardenScene>();
    // Ties the waits below to this garden: if it is destroyed, they are cancelled and the
    // coroutine unwinds through the restore object.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(scene);
    PickerRestore restore;
    // The garden's start-up places its creatures meanwhile.
    co_await engine::DelayFrame(2, engine::FramePhase::Update, token);

    std::vector<engine::Ref<ICharacter>> charas;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Character")) {
        if (auto* chara = object->GetComponent<ICharacter>()) charas.emplace_back(chara);
    }
    SafeAreaResize* safeArea = Util::GetSafeArea();
    engine::Transform* root = safeArea ? safeArea->transform() : nullptr;
    if (charas.empty()) {
        // Cleared ahead of the destructor, so the mark is already off when the message opens.
        GardenScene::CharaSelecting = false;
        GardenMessage::ShowOk(kNoCharaText, root);
        co_return;
    }
    GardenMessage::ShowOk(text, root);

    SaveDataManager& save = *SaveDataManager::Instance();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Field")) {
        for (IField* field : object->GetComponentsInChildren<IField>(true)) {
            // Occupied fields are left alone and not recorded, so the destructor turns marks back
            // on only where this loop turned them off.
            if (!save.IsEmptyField(field->fieldId())) continue;
            field->CheckEmptyMark(false);
            restore.hiddenMarks.emplace_back(field);
        }
    }
    if (root && root->childCount() > 0) {
        restore.container = root->GetChild(0)->gameObject();
        restore.container->SetActive(false);
    }

    engine::GameObject* panel = UIUtil::CreateEmpty("CharaPicker", root);
    if (!panel) co_return;
    panel->SetTag(kPanelTag);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform())) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    // Above the hidden container, below the prompt.
    panel->transform()->SetSiblingIndex(1);
    // The button actions may run after the panel is gone, so they capture a Ref instead of the raw
    // pointer.
    const engine::Ref<engine::GameObject> panelRef(panel);

    auto back = std::make_shared<ButtonBuilder>();
    back->SetName("Back");
    back->SetImage(kBackSprite);
    back->SetSizeBySprite();
    back->SetParent(panel);
    back->SetOrigin(engine::TextAnchor::LowerLeft);
    back->SetPosition(kBackMargin, kBackMargin);
    back->SetAction([panelRef] {
        if (panelRef) engine::Object::Destroy(panelRef.get());
    });
    back->Show();

    for (const auto& chara : charas) {
        // Creatures were collected before the prompt and panel were built; one that has gone since
        // gets no button.
        if (!chara) continue;
        auto target = std::make_shared<ButtonBuilder>();
        target->SetName("Target");
        target->SetImage(kTargetSprite);
        target->SetSizeBySprite();
        target->SetParent(panel);
        target->SetPosition(CanvasPosition(chara.get()));
        // The decision is copied into each button. Returning false keeps the panel open, so the
        // player can tap another creature; returning true destroys it and ends the wait at the
        // bottom.
        target->SetAction([chara, panelRef, func] {
            if (!chara || !panelRef || !func) return;
            if (func(chara.get(), panelRef->transform())) engine::Object::Destroy(panelRef.get());
        });
        if (engine::GameObject* button = target->Show()) FollowCharaAsync(button, chara.get()).Forget();
    }

    // The restore object lives until this coroutine ends, so the UI returns one frame after the
    // panel has gone, not in the same frame.
    co_await engine::WaitUntilDestroy(panel, token);
    co_await engine::NextFrame(engine::FramePhase::Update, token);
}

engine::Task<void> GardenCharaPicker::FollowCharaAsync(engine::GameObject* button, ICharacter* chara) {
    const engine::Ref<engine::GameObject> buttonRef(button);
    const engine::Ref<ICharacter> charaRef(chara);
    engine::GameObject* creature = ObjectOf(chara);
    if (!creature) {
        if (button) engine::Object::Destroy(button);
        co_return;
    }
    try {
        const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(creature);
        // The button was just placed at this spot, so it needs moving only once the position
        // differs.
        engine::Vector2 seen = CanvasPosition(chara);
        while (true) {
            co_await engine::NextFrame(engine::FramePhase::PreLateUpdate, token);
            // Either object may have gone during the frame, so both are tested before use.
            if (!buttonRef || !charaRef) break;
            const engine::Vector2 now = CanvasPosition(charaRef.get());
            if (now == seen) continue;
            seen = now;
            buttonRef->transform()->SetLocalPosition({now.x, now.y, 0.0f});
        }
    } catch (const engine::OperationCanceledException&) {
        // The creature went: its button goes with it.
    }
    // Reached from the break and from the cancelled wait alike; the button may already have gone
    // with the panel.
    if (buttonRef) engine::Object::Destroy(buttonRef.get());
}

}  // namespace LocalApplication
