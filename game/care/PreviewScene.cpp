/*
 * Runs a care visit from start to exit, deciding what becomes of its changes. Start switches off
 * the pause loader and autosave, then begins the tutorial and the care itself. Leaving goes
 * through a question: EndCore saves on Yes, Back leads to Discard, and both finish in ExitScene.
 * Since the dialogs and the tutorial can outlast this object, their continuations hold a Ref and
 * test it before going on.
 */
#include "game/care/PreviewScene.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {
namespace {

using Flag = SaveDataManager::ProgressId;

// The flags of tutorials that the care screens finish; a discard keeps them
// so those tutorials are not shown again after every discard.
constexpr std::array<int, 5> kKeptFlags{Flag::AmpouleTutorial, Flag::FlowerTimerTutorial, Flag::FlowerFrameTutorial,
                                        Flag::FlowerCountTutorial, Flag::PlantTutorial};

SaveDataManager* Store() { return SaveDataManager::Instance(); }

}  // namespace

// The key is static, so it can be set before this scene exists; ExitScene clears it.
void PreviewScene::SetCharaHash(CharaHashPtr key) { CarePreview::previewChara = std::move(key); }

void PreviewScene::Start() {
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(false);
    SaveDataManager* store = Store();
    store->SetEnabled(false);
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    // Neither task is awaited, so the care starts without waiting for the tutorial dialogs to end.
    if (!store->IsProgressFlag(Flag::CareTutorial)) TutorialAsync().Forget();
    CheckPreviewWindowAsync().Forget();
    if (CharacterCare* care = CharacterCare::instance) care->StartCare();
}

void PreviewScene::OnDestroy() {
    // Restored here rather than in ExitScene, so that it also happens when the scene is left by
    // another route.
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(true);
}

void PreviewScene::OnBackKey() {
    CharacterCare* care = CharacterCare::instance;
    // While flowers are being pulled the key does nothing, not even close a panel.
    if (care && care->isPulling) return;
    // Leaving already: the question would outlive the scene.
    if (SceneLoader::isLoading()) return;
    if (PanelBuilder::CloseNewestPanel()) return;
    // Saving is offered only for the player's own creature with changes made; in other cases the
    // key asks about leaving without saving.
    if (Store()->IsMyHedgehog(charaHash()) && care && care->changed()) {
        EndCore();
    } else {
        Back();
    }
}

void PreviewScene::End() {
    PlaySe(SoundId::se03_kettei);
    EndCore();
}

void PreviewScene::EndCore() {
    CharacterCare* care = CharacterCare::instance;
    // With nothing changed, the end button plays its sound and the scene stays open.
    if (!care || !care->changed()) return;
    const engine::Ref<PreviewScene> self(this);
    ShowYesNo(EndQuestion, [self] {
        // Tested again at the answer, because a scene change may have begun while the question was
        // open.
        if (!self || SceneLoader::isLoading()) return;
        Store()->Save();
        self->ExitScene();
    });
}

void PreviewScene::Back() {
    if (SceneLoader::isLoading()) return;
    PlaySe(SoundId::se04_cancel);
    const engine::Ref<PreviewScene> self(this);
    ShowYesNo(BackQuestion, [self] {
        if (self && !SceneLoader::isLoading()) self->Discard();
    });
}

void PreviewScene::Discard() {
    SaveDataManager* store = Store();
    std::vector<int> wereSet;
    // Collected before the reload, which replaces the flags in memory. If PlantTutorial was
    // finished during this visit, the file lacks it: it is noted here, lost by Load, set again
    // below and then saved.
    for (int flag : kKeptFlags) {
        if (store->IsProgressFlag(flag)) wereSet.push_back(flag);
    }
    store->Load(true);
    for (int flag : wereSet) {
        if (!store->IsProgressFlag(flag)) store->SetProgressFlag(flag, true, true);
    }
    // Autosave is off in this scene, so the restored flags need this explicit write.
    store->Save();
    ExitScene();
}

void PreviewScene::ExitScene(const std::string& nextScene) {
    const std::string scene = nextScene.empty() ? HedgehogScene::baseScene() : nextScene;
    SceneLoader::LoadScene(scene, FadeTime);
    CarePreview::previewChara = nullptr;
}

engine::Task<void> PreviewScene::TutorialAsync() {
    const engine::Ref<PreviewScene> self(this);
    engine::Task<void> dialogs = AppUtil::ShowTutorialDialogsAsync(TutorialIds::CareTutorial(), Flag::CareTutorial);
    co_await dialogs;
    // Gone with its scene: that scene's store is gone too.
    if (!self) co_return;
    SaveDataManager* store = Store();
    store->Save();
    // Switched off once more after the dialogs, whatever they did to it, so that later care
    // changes are not autosaved.
    store->SetEnabled(false);
}

engine::Task<void> PreviewScene::CheckPreviewWindowAsync() { return FitViewAsync(); }

}  // namespace LocalApplication
