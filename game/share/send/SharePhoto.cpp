/*
 * Takes the pictures that go with a shared gift by rendering a private canvas off screen. Create
 * builds a rig with its own camera, layer and render texture, holding two picture sets: a creature
 * over a background, and a finished picture with a name plate. PhotoAsync and CreateCardAsync each
 * fill one set and pass it to ShotAsync, which shows it, waits a frame, captures it and hides it
 * again. The rig is left inactive between shots.
 */
#include "game/share/send/SharePhoto.h"

#include <exception>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameConst.h"
#include "game/core/ImageId.h"
#include "game/core/ResourceManager.h"
#include "game/photo/ScreenShot.h"
#include "game/prefabs/CanvasPrefab.h"
#include "game/prefabs/UiPrefabParts.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/UiColors.h"

namespace LocalApplication {
namespace {

// Far from the scene's world, so the rig never stands in its view.
constexpr engine::Vector3 kRigPosition{10000.0f, 0.0f, 0.0f};
// Used for both the camera's offset and the canvas's plane distance, so the canvas lands on the
// rig's own plane: -10 + 10 = 0.
constexpr float kCameraDistance = 10.0f;
// The name over the picture, as the naming window shows it, at the
// picture's scale.
constexpr engine::Vector2 kNameSize{150.0f * SharePhoto::scale, 30.0f * SharePhoto::scale};
constexpr float kNameTop = 17.0f * SharePhoto::scale;
constexpr int kNameFontSize = 15 * SharePhoto::scale;
constexpr engine::Color kNamePlate{1.0f, 1.0f, 1.0f, 0.75f};

engine::RawImage* AddRaw(engine::RectTransform* rt) {
    auto* raw = rt->gameObject()->AddComponent<engine::RawImage>();
    raw->SetRaycastTarget(false);
    return raw;
}

}  // namespace

SharePhoto* SharePhoto::Create(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("SharePhoto", parent);
    root->transform()->SetPosition(kRigPosition);
    auto* photo = root->AddComponent<SharePhoto>();

    engine::GameObject* cameraObject = engine::GameObject::Create("PhotoCamera", root);
    cameraObject->transform()->SetLocalPosition({0.0f, 0.0f, -kCameraDistance});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    camera->SetCullingMask(1 << PhotoLayer);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color::clear());
    // Half the picture's height at 100 pixels to a unit; a height of 900, say, would give 4.5.
    camera->SetOrthographicSize(static_cast<float>(Height) / 200.0f);
    // The canvas takes its size from the target: one unit a pixel.
    camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(Width, Height, 24));
    photo->photoCamera = camera;

    engine::GameObject* canvasObject =
        CanvasPrefab::Create("SharePhotoCanvas", root->transform(), engine::RenderMode::ScreenSpaceCamera, PhotoLayer);
    auto* canvas = canvasObject->GetComponent<engine::Canvas>();
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(kCameraDistance);
    if (auto* scaler = canvasObject->GetComponent<engine::CanvasScaler>()) {
        // A constant size keeps the canvas unscaled, so positions and font sizes here are true
        // pixels of the picture.
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ConstantPixelSize);
        scaler->SetScaleFactor(1.0f);
    }

    engine::RectTransform* background = UiPrefabParts::Stretched("Background", canvasObject->transform());
    photo->backgroundImage = AddRaw(background);
    // The creature is a child of the background, so it draws over it, and one switch on the
    // background shows or hides both.
    photo->charaImage = AddRaw(UiPrefabParts::Stretched("Chara", background));
    background->gameObject()->SetActive(false);

    engine::RectTransform* card = UiPrefabParts::Stretched("Card", canvasObject->transform());
    photo->photoCard = AddRaw(card);
    engine::RectTransform* plate = UiPrefabParts::Placed("NamePlate", card, {0.5f, 1.0f}, kNameSize);
    // The plate is placed by its centre, so half its height is added to bring its top edge to
    // kNameTop: before scaling, 17 + 15 = 32 below the picture's top.
    plate->SetAnchoredPosition({0.0f, -kNameTop - kNameSize.y / 2.0f});
    auto* plateImage = plate->gameObject()->AddComponent<engine::Image>();
    plateImage->SetSprite(ResourceManager::GetSprite(ImageId::window_white));
    plateImage->SetType(engine::Image::Type::Sliced);
    plateImage->SetColor(kNamePlate);
    plateImage->SetRaycastTarget(false);
    auto* name = UiPrefabParts::Stretched("Name", plate)->gameObject()->AddComponent<engine::Text>();
    UiPrefabParts::StyleText(name, kNameFontSize, engine::TextAnchor::MiddleCenter);
    name->SetFont(ResourceManager::GetBuiltinFont(std::string(GameConst::DefaultBuiltinFont)));
    name->SetColor(UiColors::textColor);
    name->SetResizeTextForBestFit(true);
    name->SetResizeTextMaxSize(kNameFontSize);
    photo->nameText = name;
    card->gameObject()->SetActive(false);

    // Set once the whole tree exists: the camera's mask takes PhotoLayer alone, so a part left on
    // another layer would be missing from the picture.
    root->SetLayerRecursively(PhotoLayer);
    root->SetActive(false);
    return photo;
}

engine::Task<std::shared_ptr<engine::Texture2D>> SharePhoto::PhotoAsync(std::shared_ptr<engine::Texture> chara,
                                                                       std::shared_ptr<engine::Texture> background) {
    if (engine::RawImage* image = charaImage.get()) image->SetTexture(std::move(chara));
    engine::RawImage* back = backgroundImage.get();
    if (!back) co_return nullptr;
    back->SetTexture(std::move(background));
    auto shot = ShotAsync(back->gameObject());
    co_return co_await shot;
}

engine::Task<std::shared_ptr<engine::Texture2D>> SharePhoto::CreateCardAsync(const std::string& name,
                                                                            std::shared_ptr<engine::Texture> picture) {
    // The name comes shaped for its direction; it is the player's, shown as
    // typed, never read as markup.
    if (engine::Text* text = nameText.get()) text->SetText(RichTextEscape::Escape(name));
    engine::RawImage* card = photoCard.get();
    if (!card) co_return nullptr;
    card->SetTexture(std::move(picture));
    auto shot = ShotAsync(card->gameObject());
    co_return co_await shot;
}

// One shot at a time: both kinds share the root and the camera, and the end of one switches the
// root off under another still waiting. The result is null when the camera is gone or the capture
// fails.
engine::Task<std::shared_ptr<engine::Texture2D>> SharePhoto::ShotAsync(engine::GameObject* target) {
    // The object may be destroyed while this waits: the token cancels the frame wait, and the Refs
    // are tested before the clean-up touches anything.
    const engine::Ref<SharePhoto> self(this);
    const engine::Ref<engine::GameObject> shown(target);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    gameObject()->SetActive(true);
    target->SetActive(true);
    // One layout pass, so the canvas has the target's size and the texts
    // their lines.
    auto laidOut = engine::NextFrame(engine::FramePhase::Update, token);
    co_await laidOut;
    std::shared_ptr<engine::Texture2D> picture;
    if (engine::Camera* camera = photoCamera.get()) {
        auto capture = ScreenShot::TakeScreenShotAsync(Width, Height, camera, engine::TextureFormat::RGBA32);
        // Cancellation passes on to the caller and skips the clean-up; another failure becomes a
        // null picture, so that the clean-up below still runs.
        try {
            picture = co_await capture;
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception&) {
            picture = nullptr;
        }
    }
    // Hidden again so that the next shot, which may use the other set, does not have this one in
    // it.
    if (engine::GameObject* done = shown.get()) done->SetActive(false);
    if (self) gameObject()->SetActive(false);
    co_return picture;
}

}  // namespace LocalApplication
