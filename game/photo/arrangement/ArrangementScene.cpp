/*
 * Runs one arrangement from theme to score on top of the care view. Start picks the theme,
 * OpenCharaList offers the kinds that fit it, and StartArrengement switches autosave off, adds a
 * temporary creature to the loaded save and points the care view at it. Submit hands that creature
 * to the result screen, while Back asks first and then calls Discard. Both endings clear the
 * preview key before ReloadSaveData, so that no key points at a creature the reload has dropped.
 */
#include "game/photo/arrangement/ArrangementScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/core/Localizer.h"
#include "game/core/PrefabId.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/master/ArrangementThemeOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/photo/arrangement/ArragementResult.h"
#include "game/photo/arrangement/ArrangementCandidates.h"
#include "game/photo/arrangement/ArrangementThemeChoice.h"
#include "game/photo/arrangement/HedgehogSelectContent.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/lists/HeavyListBuilder.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilPopup.h"

namespace LocalApplication {
namespace {

using Flag = SaveDataManager::ProgressId;

// The care view's lessons that an arrangement may show; a discard keeps
// them so they are not shown again after every arrangement.
constexpr std::array<int, 2> kKeptFlags{Flag::FlowerFrameTutorial, Flag::FlowerCountTutorial};

constexpr engine::Vector2 kWindowSize{550.0f, 600.0f};
constexpr engine::Vector2 kCellSize{100.0f, 100.0f};
constexpr float kCellSpacing = 5.0f;
constexpr int kColumns = 4;
// The width is one full row: 4 cells x 100 + 3 gaps x 5 = 415, so it has to change together with
// the cell size, the spacing or the column count.
constexpr engine::Vector2 kListSize{415.0f, 470.0f};
constexpr engine::Vector2 kListPosition{-20.0f, 40.0f};
constexpr engine::Vector2 kRandomSize{150.0f, 50.0f};
constexpr float kRandomY = 30.0f;
constexpr int kRandomFontSize = 28;

SaveDataManager* Store() { return SaveDataManager::Instance(); }

}  // namespace

bool ArrangementScene::IsArranging() const { return charaHash() != nullptr; }

void ArrangementScene::Start() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBgm(SoundId::bgm_main, true);
    arrangementTheme = ArrangementThemeChoice::ChooseNow();
    const std::string name = arrangementTheme ? Localizer::Get(arrangementTheme->Name()) : std::string();
    for (const auto& text : themeTexts)
        if (engine::Text* t = text.get()) t->SetText(name);
    FitViewAsync().Forget();
    SafeAreaResize* safe = Util::GetSafeArea();
    if (engine::RectTransform* window = mainWindow.get(); window && safe && safe->ExistsSafeAreaSpace()) {
        const engine::Rect area = engine::RenderDevice::safeArea();
        const engine::Vector3 scale = safe->transform()->lossyScale();
        // Screen pixels outside the safe area, divided below by the canvas scale to give UI units:
        // 120 pixels at scale 2 add 60 units. A scale of zero skips the resize, which would
        // otherwise divide by it.
        const engine::Vector2 margin{static_cast<float>(engine::RenderDevice::screenWidth()) - area.width,
                                     static_cast<float>(engine::RenderDevice::screenHeight()) - area.height};
        if (scale.x > 0.0f && scale.y > 0.0f)
            window->SetSizeDelta(window->sizeDelta() + engine::Vector2{margin.x / scale.x, margin.y / scale.y});
    }
    if (CharacterCare* care = CharacterCare::instance) {
        // The predicate looks the care view up on each call instead of capturing the pointer, so
        // it answers false once there is no care view, as it does while there is no flower.
        care->endButtonFunc([] {
            CharacterCare* current = CharacterCare::instance;
            return current && current->AnyFlower();
        });
    }
}

void ArrangementScene::OnDestroy() {
    // Both settings are static and outlive the scene, so they are put back here even when it
    // closes in the middle of an arrangement.
    PauseLoader::SetEnabledIfExisting(true);
    CarePreview::previewChara = nullptr;
}

void ArrangementScene::OpenCharaList() {
    if (IsArranging() || charaPanel) return;
    PlaySe(SoundId::se01_sentaku);
    engine::RectTransform* window = UIUtil::CreatePopupWindow(UIUtil::kPopupWindowSprite, kWindowSize, false);
    if (!window) return;
    // StartArrengement destroys this object to close the list, and while it exists the check at
    // the top refuses a second one.
    charaPanel = PanelBuilder::PanelRoot(window->parent() ? window->parent()->gameObject() : window->gameObject());

    const std::vector<int> kinds = ArrangementCandidates::Kinds(arrangementTheme);
    auto list = std::make_shared<HeavyListBuilder<HedgehogSelectContent, int>>(
        ResourceManager::GetPrefab(PrefabId::HedgehogSelectContent), kinds);
    list->SetUiSize(kCellSize);
    list->SetConstraintCount(kColumns);
    list->SetUiSpacing(kCellSpacing, kCellSpacing);
    list->DisableBg(true);
    // Four columns fill the list's width: a bar would lie over the last one.
    list->ScrollBarHide(true);
    list->SetSize(kListSize.x, kListSize.y);
    list->SetPosition(kListPosition.x, kListPosition.y);
    list->SetParent(window);
    list->Show();

    const engine::Ref<ArrangementScene> self(this);
    auto random = std::make_shared<ButtonBuilder>();
    random->SetName("RandomButton");
    random->SetImage(UIUtil::kTitleSprite);
    random->SetSize(kRandomSize.x, kRandomSize.y);
    random->SetLabel(RandomLabel, true, kRandomFontSize);
    random->SetParent(window);
    random->SetAnchor(0.5f, 0.0f);
    random->SetPosition(0.0f, kRandomY + kRandomSize.y / 2.0f);
    // Both lambdas copy kinds, a local that is gone by the time a button is pressed, and hold the
    // scene by Ref in case it is destroyed first. The kind is drawn only after a yes.
    random->SetAction([self, kinds] {
        ShowYesNo(RandomQuestion, [self, kinds] {
            if (self) self->StartArrengement(Util::RandomChoice(kinds));
        });
    });
    random->Show();
}

void ArrangementScene::StartArrengement(int kind) {
    if (IsArranging() || !arrangementTheme) return;
    SaveDataManager* store = Store();
    // Off before the creature is made, so that autosave cannot write it to the file.
    store->SetEnabled(false);
    if (engine::GameObject* panel = charaPanel.get()) engine::Object::Destroy(panel);
    charaPanel = nullptr;
    const CharaHashPtr key = store->CreateArrangementChara(kind, Util::RandomChoice(arrangementTheme->Holes()));
    if (!key) {
        // No key left in the save: nothing to dress, and nothing changed.
        store->SetEnabled(true);
        return;
    }
    // Set before StartCare, because the care view finds its creature through this key; from here
    // IsArranging answers true.
    CarePreview::previewChara = key;
    if (CharacterCare* care = CharacterCare::instance) care->StartCare();
    PauseLoader::SetEnabledIfExisting(false);
    PlaySe(SoundId::se03_kettei);
    if (engine::RectTransform* window = mainWindow.get()) window->gameObject()->SetActive(false);
}

void ArrangementScene::Submit() {
    if (!IsArranging()) return;
    // A second press while the result shows is dropped here. SubmitAsync relies on this check and
    // uses the result pointer untested.
    if (ArragementResult* screen = result.get(); !screen || screen->IsShowing) return;
    SubmitAsync().Forget();
}

engine::Task<void> ArrangementScene::SubmitAsync() {
    const engine::Ref<ArrangementScene> self(this);
    ArragementResult* screen = result.get();
    auto shown = screen->ShowResultAsync(charaHash());
    co_await shown;
    // The scene may have been destroyed during the wait, and then none of its members may be
    // touched.
    if (!self) co_return;
    // The arrangement leaves nothing behind: the file's state again, as a
    // discard would, with autosave back on.
    PauseLoader::SetEnabledIfExisting(true);
    CarePreview::previewChara = nullptr;
    ReloadSaveData();
}

// Each press goes to the first step that takes it: a showing result or a pull in progress swallows
// it, an open panel closes, and only then does Back run.
void ArrangementScene::OnBackKey() {
    if (ArragementResult* screen = result.get(); screen && screen->IsShowing) return;
    if (CharacterCare* care = CharacterCare::instance; care && care->isPulling) return;
    if (PanelBuilder::CloseNewestPanel()) return;
    Back();
}

void ArrangementScene::Back() {
    if (SceneLoader::isLoading()) return;
    if (ArragementResult* screen = result.get(); screen && screen->IsShowing) return;
    PlaySe(SoundId::se04_cancel);
    engine::RectTransform* window = mainWindow.get();
    // Leaves without a question only while the main window still shows. Once StartArrengement has
    // hidden it the question comes first, even when a submit has already cleared the key.
    if (!IsArranging() && (!window || window->gameObject()->activeSelf())) {
        SceneLoader::LoadScene(ExitScene, FadeTime);
        return;
    }
    const engine::Ref<ArrangementScene> self(this);
    ShowYesNo(BackQuestion, [self] {
        if (self && !SceneLoader::isLoading()) self->Discard();
    });
}

void ArrangementScene::Discard() {
    PauseLoader::SetEnabledIfExisting(true);
    CarePreview::previewChara = nullptr;
    ReloadSaveData();
    SceneLoader::Reload(0.0f);
}

// The flags are read before Load, which replaces the progress in memory. If only the flower-frame
// lesson was seen, wereSet holds that one flag, and it is set again only when the file lacks it.
// Autosave is already on by then.
void ArrangementScene::ReloadSaveData() {
    SaveDataManager* store = Store();
    std::vector<int> wereSet;
    for (int flag : kKeptFlags)
        if (store->IsProgressFlag(flag)) wereSet.push_back(flag);
    store->Load(true);
    store->SetEnabled(true);
    for (int flag : wereSet)
        if (!store->IsProgressFlag(flag)) store->SetProgressFlag(flag, true, true);
}

}  // namespace LocalApplication
