/*
 * Handles the back key, the question before cutting the flowers, and the fitting of the view to
 * the screen for the care view scenes. Update passes the back key to the derived scene's OnBackKey
 * unless the web view is showing. FitViewAsync sets the camera first, waits a frame for the
 * layout, and then places what is measured from the camera or the canvas. It works on the scene's
 * object fields, which have to be set beforehand, and skips the steps whose objects are missing.
 */
#include "game/care/CareViewScene.h"

#include <algorithm>
#include <memory>
#include <utility>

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
#include "game/garden/services/ShareServices.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/UtilSafeArea.h"

namespace LocalApplication {

CareViewScene::CharaHashPtr CareViewScene::charaHash() { return CarePreview::previewChara; }

// isWebShowing is tested before it is called, as it may be unset; that counts as no web view.
void CareViewScene::Update() {
    // The web view takes the back key while it is up.
    if (ShareServices::isWebShowing && ShareServices::isWebShowing()) return;
    if (GameInput::IsDown("Cancel")) OnBackKey();
}

void CareViewScene::PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

void CareViewScene::ShowYesNo(const char* text, DialogBuilder::Action yes) {
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetText(text, true);
    dialog->SetButtonListener(DialogBuilder::YES, std::move(yes));
    dialog->Show();
}

void CareViewScene::PullAllFlowers() {
    PlaySe(SoundId::se01_sentaku);
    CharacterCare* care = CharacterCare::instance;
    if (care && care->AnyFlower()) {
        ShowYesNo(CutAllQuestion, [] {
            // The controller is looked up again on Yes, because it may have gone while the dialog
            // was open.
            if (CharacterCare* current = CharacterCare::instance) current->PullAllFlowers();
        });
        return;
    }
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
    dialog->SetText(NothingToCut, true);
    dialog->Show();
}

// 1080 x 1920 gives 1.78 / 1.5 = 1.19, which is raised to 1.2; 1080 x 2400 gives 2.22 / 1.5 =
// 1.48. The minimum holds up to a ratio of 1.8. A width of zero or less returns it without
// dividing.
float CareViewScene::ZoomFactor(float screenWidth, float screenHeight) {
    if (screenWidth <= 0.0f) return MinZoom;
    return std::max(MinZoom, screenHeight / screenWidth / TallRatio);
}

CareViewScene::BackdropFit CareViewScene::FitBackdrop(engine::Vector2 view, engine::Vector2 sprite) {
    if (sprite.x <= 0.0f || sprite.y <= 0.0f) return {1.0f, 0.0f};
    const float scale = view.x / sprite.x;
    const float height = sprite.y * scale;
    return {scale, height < view.y ? 0.0f : (view.y - height) / 2.0f};
}

// To be run once per camera: the rect and the orthographic size are worked out from their present
// values, so a second run would change them again.
engine::Task<void> CareViewScene::FitViewAsync() {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    engine::Camera* cam = camera.get();
    SafeAreaResize* safe = Util::GetSafeArea();
    if (cam && safe && safe->ExistsSafeAreaSpace()) {
        if (auto* safeRect = dynamic_cast<engine::RectTransform*>(safe->transform())) {
            engine::Rect r = cam->rect();
            // Moves the lower edge by the factor that shrinks a UI inside the safe rect: with
            // anchorMax.y at 0.95 it goes from 0.40 to 0.38.
            r.SetYMin(r.yMin() * safeRect->anchorMax().y);
            cam->SetRect(r);
        }
    }
    if (cam) {
        // A size of 3 becomes 3.6 at the smallest factor. This has to come before the backdrop is
        // fitted, which measures the view by it.
        cam->SetOrthographicSize(cam->orthographicSize() *
                                 ZoomFactor(static_cast<float>(engine::RenderDevice::screenWidth()),
                                            static_cast<float>(engine::RenderDevice::screenHeight())));
    }
    auto frame = engine::NextFrame(engine::FramePhase::Update, token);
    co_await frame;

    if (engine::Image* bg = background.get()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(bg->transform());
        engine::Canvas* canvas = bg->gameObject()->GetComponentInParent<engine::Canvas>();
        engine::RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
        // Pinned to the top at full width, the image leaves the spare height at the bottom.
        if (rect && canvasRect && canvasRect->rect().height > rect->rect().height) {
            rect->SetAnchorMin({0.0f, 1.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
        }
    }
    if (engine::SpriteRenderer* back = backdrop.get(); back && cam && back->sprite()) {
        // The orthographic size is half the view's height, so 3.6 makes a view 7.2 high.
        const float height = 2.0f * cam->orthographicSize();
        const engine::Vector3 size = back->sprite()->bounds().size();
        const BackdropFit fit = FitBackdrop({height * cam->aspect(), height}, {size.x, size.y});
        const engine::Vector3 eye = cam->transform()->position();
        back->transform()->SetLocalScale({fit.scale, fit.scale, 1.0f});
        // Placed relative to the camera, with its own z kept so that it stays behind the creature.
        back->transform()->SetPosition({eye.x, eye.y + fit.y, back->transform()->position().z});
    }
    if (chara && target) chara->SetPosition(target->position());
}

}  // namespace LocalApplication
