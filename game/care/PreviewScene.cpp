#include "game/care/PreviewScene.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/care/CarePreview.h"
#include "game/care/CharacterCare.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/menu/dialogs/AppUtilTutorial.h"
#include "game/menu/dialogs/TutorialIds.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"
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

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

void ShowYesNo(const char* text, DialogBuilder::Action yes) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(text, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(yes));
    dialog->Show();
}

}  // namespace

PreviewScene::CharaHashPtr PreviewScene::charaHash() { return CarePreview::previewChara; }
void PreviewScene::SetCharaHash(CharaHashPtr key) { CarePreview::previewChara = std::move(key); }

float PreviewScene::ZoomFactor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return MinZoom;
    return std::max(MinZoom, screenHeight / screenWidth / TallRatio);
}

PreviewScene::BackdropFit PreviewScene::FitBackdrop(engine::Vector2 view, engine::Vector2 sprite) {
    if (sprite.x <= 0.0f || sprite.y <= 0.0f) return {1.0f, 0.0f};
    const float scale = view.x / sprite.x;
    const float height = sprite.y * scale;
    return {scale, height < view.y ? 0.0f : (view.y - height) / 2.0f};
}

void PreviewScene::Start() {
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(false);
    SaveDataManager* store = Store();
    store->SetEnabled(false);
    SoundManager::Instance()->PlayBgm(SoundId::bgm_main, true);
    if (!store->IsProgressFlag(Flag::CareTutorial)) TutorialAsync().Forget();
    CheckPreviewWindowAsync().Forget();
    if (CharacterCare* care = CharacterCare::instance) care->StartCare();
}

void PreviewScene::OnDestroy() {
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(true);
}

void PreviewScene::Update() { CheckBackKey(); }

void PreviewScene::CheckBackKey() {
    if (!GameInput::IsDown("Cancel")) return;
    CharacterCare* care = CharacterCare::instance;
    if (care && care->isPulling) return;
    // Leaving already: the question would outlive the scene.
    if (SceneLoader::isLoading()) return;
    if (PanelBuilder::CloseNewestPanel()) return;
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
    if (!care || !care->changed()) return;
    const engine::Ref<PreviewScene> self(this);
    ShowYesNo(EndQuestion, [self] {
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
    for (int flag : kKeptFlags) {
        if (store->IsProgressFlag(flag)) wereSet.push_back(flag);
    }
    store->Load(true);
    for (int flag : wereSet) {
        if (!store->IsProgressFlag(flag)) store->SetProgressFlag(flag, true, true);
    }
    store->Save();
    ExitScene();
}

void PreviewScene::PullAllFlowers() {
    PlaySe(SoundId::se01_sentaku);
    CharacterCare* care = CharacterCare::instance;
    if (care && care->AnyFlower()) {
        ShowYesNo(CutAllQuestion, [] {
            if (CharacterCare* current = CharacterCare::instance) current->PullAllFlowers();
        });
        return;
    }
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(NothingToCut, true);
    dialog->Show();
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
    store->SetEnabled(false);
}

engine::Task<void> PreviewScene::CheckPreviewWindowAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Camera* cam = camera.get();
    SafeAreaResize* safe = Util::GetSafeArea();
    if (cam && safe && safe->ExistsSafeAreaSpace()) {
        if (auto* safeRect = dynamic_cast<engine::RectTransform*>(safe->transform())) {
            engine::Rect r = cam->rect();
            r.SetYMin(r.yMin() * safeRect->anchorMax().y);
            cam->SetRect(r);
        }
    }
    if (cam) {
        cam->SetOrthographicSize(cam->orthographicSize() *
                                 ZoomFactor(static_cast<float>(engine::RenderDevice::screenWidth()),
                                            static_cast<float>(engine::RenderDevice::screenHeight())));
    }
    co_await engine::NextFrame(engine::FramePhase::Update, token);

    if (engine::Image* bg = background.get()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bg->transform());
        engine::Canvas* canvas = bg->gameObject()->GetComponentInParent<engine::Canvas>();
        engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
        if (rect && canvasRect && canvasRect->rect().height > rect->rect().height) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (engine::SpriteRenderer* back = backdrop.get(); back && cam && back->sprite()) {
        const float height = 2.0f * cam->orthographicSize();
        const engine::Vector3 size = back->sprite()->bounds().size();
        const BackdropFit fit = FitBackdrop({height * cam->aspect(), height}, {size.x, size.y});
        const engine::Vector3 eye = cam->transform()->position();
        back->transform()->SetLocalScale({fit.scale, fit.scale, 1.0f});
        back->transform()->SetPosition({eye.x, eye.y + fit.y, back->transform()->position().z});
    }
    if (chara && target) chara->SetPosition(target->position());
}

}  // namespace LocalApplication
