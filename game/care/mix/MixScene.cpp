/*
 * Runs the screen on which the player redraws sample creatures until a colouring pleases, then
 * gives that pattern to the own creature in return for a ticket. mainCanvas is shown while all
 * samples are on view, cameraCanvas while one is being decided on. A choice passes from Select
 * through OpenConfirm to Commit, and CancelSelect leads back from either question. keepIndices,
 * positions in mixSamples in the order they were kept, ties the dialog's toggle to the icon slots
 * and to the redraw. Waits and dialog callbacks hold Refs instead of bare pointers, because the
 * scene or a figure can be destroyed before they run.
 */
#include "game/care/mix/MixScene.h"

#include <algorithm>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/async/WhenAll.h"
#include "engine/anim/AnimPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/async/WaitUntil.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/core/Quaternion.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/garden/scenery/SceneryScale.h"
#include "game/garden/stage/StageSceneParts.h"
#include "game/garden/stage/StageSorting.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/care/mix/MixSample.h"
#include "game/care/mix/MixTexture.h"
#include "game/core/AssetBundleList.h"
#include "game/core/CameraUtil.h"
#include "game/core/Localizable.h"
#include "game/core/ResourceManager.h"
#include "game/core/Season.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/scenes/PauseLoader.h"
#include "game/core/scenes/SceneLoader.h"
#include "game/core/scenes/StagioScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/ItemOds.h"
#include "game/data/master/MixPartsOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/ShareServices.h"
#include "game/garden/stage/CameraController.h"
#include "game/garden/stage/TouchManager.h"
#include "game/core/input/GameInput.h"
#include "game/ui/LocalizationText.h"
#include "game/ui/UtilSafeArea.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/ToggleBuilder.h"
#include "game/ui/SafeAreaResize.h"
#include "game/ui/windows/DialogBuilder.h"
#include "game/ui/windows/PanelBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"
#include "game/ui/windows/UIUtilObject.h"

namespace LocalApplication {
namespace {

constexpr const char* kOpenText = "{0}の\nカラーを変更します";
// Replaces kOpenText inside the same dialog after the first OK, so it needs no name argument.
constexpr const char* kGuideText =
    "5匹の中から好きな色の\nぽめりんを選択してください\n表示されるぽめりんの\nチェンジは何回でも行えます";
constexpr const char* kSelectText = "{0}を\nこのカラーに変更しますか?";
constexpr const char* kConfirmText = "左のカラーから右のカラーに\n変えてもよろしいですか?";
constexpr const char* kDoneText = "変更しました";
constexpr const char* kLeaveText = "ミックスチケットの使用を\nキャンセルしますか?";
constexpr const char* kLeaveWarning = "<color=#ff3e3d>※キープしたぽめりんの\n情報は失われます</color>";
constexpr const char* kKeepSprite = "icon_keep";
constexpr const char* kUnkeepSprite = "icon_keepyameru";
constexpr const char* kArrowSprite = "arrow";
// Width and height alike for all part icons, so the layers of one pattern cover each other when
// stacked.
constexpr float kIconSize = 120.0f;
// Shared by the two ways out to the item scene: leaving through Back and finishing through Commit.
constexpr float kFadeTime = 0.2f;
// The own creature's display name.
constexpr int kOwnKind = -1;
// The idle pose is the skin's first cell: column 0 of the top row of the
// shared 8-wide, 4-high cell grid, in texture coordinates from the bottom.
constexpr engine::Rect kIdleCell{0.0f, 0.75f, 0.125f, 0.25f};

// Null without a save manager. The callers then add no text argument.
std::shared_ptr<ILocalizable> OwnName() {
    SaveDataManager* save = SaveDataManager::Instance();
    return save ? save->GetCharaName(kOwnKind) : nullptr;
}

// Done once the dialog is gone or its button has been pressed.
engine::Task<void> WaitPressOrDestroy(engine::GameObject* dialog, std::shared_ptr<bool> pressed) {
    // The flag is shared because the button's listener and this wait both need it, and either may
    // outlive the other. The Ref turns null when the dialog is destroyed, so closing it without a
    // press also ends the wait instead of leaving it hanging.
    const engine::Ref<engine::GameObject> ref(dialog);
    auto over = [ref, pressed] { return !ref || *pressed; };
    auto wait = engine::WaitUntil(over);
    co_await wait;
}

// The dialog's first child, under which the callers hang their pictures and buttons. Null for a
// null dialog or one without children.
engine::Transform* WindowOf(engine::GameObject* dialog) {
    return dialog && dialog->transform()->childCount() > 0 ? dialog->transform()->GetChild(0) : nullptr;
}

}  // namespace

// Begins and ends at 0 with a rest at 1 between, so the arrow dips, waits and returns within one
// pass, and the next pass starts where the last one stopped.
const engine::AnimationCurve MixScene::arrowCurve{{0.1f, 0.0f}, {0.4f, 1.0f}, {0.6f, 1.0f}, {0.9f, 0.0f}};

// One changing sample is enough to block both Select and a new redraw. Null entries in the list
// count as still.
bool MixScene::IsChanging() const {
    return std::any_of(mixSamples.begin(), mixSamples.end(),
                       [](const MixSample* sample) { return sample && sample->IsChanging(); });
}

// The null test matters because the list itself may hold null entries: without it a null sample
// would match an empty place and get a valid index.
int MixScene::IndexOf(const MixSample* sample) const {
    for (std::size_t i = 0; i < mixSamples.size(); ++i)
        if (sample && mixSamples[i] == sample) return static_cast<int>(i);
    return -1;
}

// ---- start and end -----------------------------------------------------------

void MixScene::Start() {
    // Not awaited: the setup below goes on while the dialog waits for the player.
    ShowDialogAsync().Forget();
    // Switched off for the life of this scene; OnDestroy turns it on again, so the two calls must
    // stay a pair.
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(false);
    SoundManager::Instance()->PlayBgm(SoundId::bgm_shop, true);

    // Painted from the same patterns that OpenConfirm shows on the left as the colouring to be
    // replaced.
    beforeTexture = MixTexture::GetTexture(MixPartsOds::GetPatterns());
    if (beforeSample && beforeTexture) beforeSample->ChangeTex(0, beforeTexture);

    // The camera comes before the arrows, which turn the samples' world positions into screen
    // points through it.
    SetUpCamera();
    SetUpBackground();
    keepIndices.clear();
    PlaceArrowsAsync().Forget();
}

engine::Task<void> MixScene::PlaceArrowsAsync() {
    // The canvas takes its scale in the first layout pass; screen points
    // turn into canvas units only after it.
    const engine::Ref<MixScene> self(this);
    // The token ends this wait when the scene is destroyed; the check after it covers a resume
    // with the scene already gone.
    auto laidOut = engine::NextFrame(engine::FramePhase::Update, engine::GetCancellationTokenOnDestroy(this));
    co_await laidOut;
    if (self) self->SetUpArrows();
}

void MixScene::OnDestroy() {
    if (PauseLoader* loader = PauseLoader::Existing()) loader->SetEnabled(true);
    beforeTexture.reset();
    afterTexture.reset();
}

// Without a controller nothing is changed here, not even the zoom.
void MixScene::SetUpCamera() {
    auto* controller = CameraUtil::GetCameraComponent<CameraController>();
    if (!controller) return;
    controller->CheckSafeArea(true);
    if (engine::Camera* camera = CameraUtil::GetMainCamera()) {
        // At least 1, so that the division below never has a zero divisor.
        const float width = static_cast<float>(std::max(1, engine::RenderDevice::screenWidth()));
        const float height = static_cast<float>(engine::RenderDevice::screenHeight());
        // Tall screens see more height, while wide ones stop at kCameraSize. At 1080 x 1920 the
        // factor is 1.778 * 0.667 = 1.186, giving a size of about 10.1; at 1536 x 2048 it would be
        // 0.889, is raised to 1 and gives 8.5.
        camera->SetOrthographicSize(std::max(height / width * 0.667f, 1.0f) * kCameraSize);
    }
    // The controller is destroyed right after this, so the ground width and the final position
    // have to be applied now.
    controller->SetGroundWidth(kGroundWidth);
    controller->SetCameraPos(controller->move());
    // The scene's view stays where it is: no pan, no zoom.
    engine::Object::Destroy(controller);
}

// Gives up quietly when the parent, the layout asset or a readable layout is missing, and the
// scenery then stays as it was built.
void MixScene::SetUpBackground() {
    if (!backgroundParent) return;
    auto asset = AssetBundleList::GetAsset<engine::TextAsset>(AssetBundleId::NavMesh, kLayoutName);
    if (!asset) return;
    std::string error;
    const auto item = BackgroundItem::Read(asset->bytes(), error);
    if (!item) return;
    // The garden parts stand where the layout puts them: fence, edge, space.
    const engine::Vector3 spots[] = {item->FencePos(), item->EdgePos(),
                                     {item->CameraBounds().max().x, 0.0f, item->CameraBounds().min().z}};
    // Counted before the Layers object joins the same parent, so the loop meets just the parts
    // that were there at the start. Parts past the third keep their place but still get a sprite
    // and an order; part 0 takes "bg_parts0_00".
    const int parts = backgroundParent->childCount();
    for (int i = 0; i < parts; ++i) {
        engine::Transform* part = backgroundParent->GetChild(i);
        if (i < static_cast<int>(std::size(spots))) part->SetPosition(spots[i]);
        if (auto* renderer = part->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            renderer->SetSprite(ResourceManager::GetSprite(item->PartsAtlas(), "bg_parts" + std::to_string(i) + "_00"));
            // Read from the part's position after the move above. Sorting first would use the old
            // depth.
            renderer->SetSortingOrder(StageSorting::OrderAt(part->position().z));
        }
    }
    // The layers hang from the fence line facing the camera, as in the garden,
    // in the calendar's season.
    engine::GameObject* layers = engine::GameObject::Create("Layers", backgroundParent);
    layers->transform()->SetPosition({0.0f, 0.0f, item->FencePos().z});
    layers->transform()->SetLocalRotation(engine::Quaternion::Euler(StageSceneParts::kCameraTilt, 0.0f, 0.0f));
    std::string season = Season::GetRealSeason().ToEnglish();
    // The sprite names are the season in lower case followed by the layer's id. The parameter is
    // unsigned char because std::tolower is undefined for negative char values.
    std::transform(season.begin(), season.end(), season.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const ParallaxData& data : item->ParallaxList()) {
        engine::GameObject* layer = engine::GameObject::Create("Layer" + data.SpriteId(), layers->transform());
        const engine::Vector2 at = data.DefaultPosition();
        // Local to Layers, so the layer takes on its tilt and fence depth. All share z 0, which
        // leaves the stacking to Order().
        layer->transform()->SetLocalPosition({at.x, at.y, 0.0f});
        layer->transform()->SetLocalScale(engine::Vector3::one() * kScenerySpriteScale);
        auto* renderer = layer->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(ResourceManager::GetSprite(item->BackAtlas(), season + data.SpriteId()));
        renderer->SetSortingOrder(data.Order());
    }
}

// Arrow i belongs to sample i, and the shorter list sets the end. A gap in either list skips that
// pair without shifting the others.
void MixScene::SetUpArrows() {
    engine::Camera* camera = CameraUtil::GetMainCamera();
    for (std::size_t i = 0; i < arrows.size() && i < mixSamples.size(); ++i) {
        engine::RectTransform* arrow = arrows[i];
        if (!arrow || !mixSamples[i]) continue;
        // The resting point, 160 canvas units above the sample's own screen point.
        const engine::Vector2 at = UIUtil::WorldPos2ScreenPos(mixSamples[i]->transform()->position(), camera) +
                                   engine::Vector2(0.0f, 160.0f);
        arrow->SetAnchoredPosition(at);
        // The tween value runs from 0 to 1 and pulls the arrow down by up to 15 units: resting at
        // y 400, it dips to 385 and returns. The lambda holds a Ref because the looping tween may
        // still tick after the arrow is destroyed.
        auto bob = engine::Tweens::To<float>(
            [arrow = engine::Ref<engine::RectTransform>(arrow), at](float t) {
                if (arrow) arrow->SetAnchoredPosition({at.x, at.y - 15.0f * t});
            },
            0.0f, 1.0f, 3.0f);
        bob->SetTarget(arrow);
        bob->SetEase(arrowCurve)->SetLoops(-1);
    }
}

// ---- dialogs -----------------------------------------------------------------

engine::Task<void> MixScene::ShowDialogAsync() {
    // One flag serves both pages. It is cleared between them, or the second wait would end at once
    // on the first press.
    auto pressed = std::make_shared<bool>(false);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok, false, false);
    dialog->SetSize(600.0f, 450.0f);
    dialog->SetText(kOpenText, true);
    if (auto name = OwnName()) dialog->AddTextArg(name);
    dialog->SetButtonListener(DialogBuilder::OK, [pressed] { *pressed = true; });
    engine::GameObject* shown = dialog->Show();
    const engine::Ref<engine::GameObject> ref(shown);
    auto first = WaitPressOrDestroy(shown, pressed);
    co_await first;
    // The first wait also ends when the dialog is destroyed, and then there is no text left to
    // swap.
    if (!ref) co_return;
    *pressed = false;
    if (auto* text = ref->GetComponentInChildren<LocalizationText>()) text->SetText(Localizable::SetLocalize(kGuideText));
    auto second = WaitPressOrDestroy(ref.get(), pressed);
    co_await second;
    // The dialog has to outlast the first OK to show its second page, so it is taken down here,
    // after the second wait.
    if (ref) engine::Object::Destroy(ref.get());
}

void MixScene::Back() {
    // A further back press while a scene is loading must not open this question over it.
    if (SceneLoader::isLoading()) return;
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetSize(600.0f, 430.0f);
    dialog->SetFontSize(30);
    // The frame for two localized arguments: the question, an empty line, then the coloured
    // warning.
    dialog->SetText("{0}\n\n{1}", false);
    dialog->AddTextArg(kLeaveText, true);
    dialog->AddTextArg(kLeaveWarning, true);
    // Nothing is saved and no ticket is used on this way out.
    dialog->SetButtonListener(DialogBuilder::YES, [] { SceneLoader::LoadScene(std::string(StagioScene::Item), kFadeTime); });
    dialog->Show();
}

// Closes either question and returns to the samples. Callers pass false when the closing is no
// cancel, as ChangeKeep does after its toggle.
void MixScene::CancelSelect(bool playSe) {
    if (playSe) SoundManager::Instance()->PlaySe(SoundId::se04_cancel);
    // Comes before the panel is destroyed, because the confirm dialog's destroy callback cancels
    // again if it finds this canvas still off.
    if (mainCanvas) mainCanvas->SetActive(true);
    if (cameraCanvas) cameraCanvas->SetActive(false);
    // The chosen look goes with the selection view, so the dialog's own
    // closing does not cancel a second time.
    if (afterSample) afterSample->gameObject()->SetActive(false);
    if (panel) engine::Object::Destroy(panel);
    panel = nullptr;
}

void MixScene::Select(MixSample* sample) {
    // IndexOf turns away null and unlisted samples, so it must stand before the sample is
    // dereferenced.
    if (IsChanging() || IndexOf(sample) < 0 || sample->IsChanging()) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    if (mainCanvas) mainCanvas->SetActive(false);
    if (cameraCanvas) cameraCanvas->SetActive(true);

    // Holds the old texture until the figure's change has been started. Assigning afterTexture
    // alone would drop the scene's hold on a skin the figure still wears.
    std::shared_ptr<engine::Texture2D> previous = afterTexture;
    afterTexture = MixTexture::GetTexture(sample->MixId);
    if (afterSample) {
        afterSample->gameObject()->SetActive(true);
        ChangeTexture(afterTexture).Forget();
    }
    previous.reset();

    const engine::Ref<MixScene> self(this);
    const engine::Ref<MixSample> chosen(sample);
    // Decides both the button's picture and the toggle's starting state, so a kept sample offers
    // to be released.
    const bool kept = std::find(keepIndices.begin(), keepIndices.end(), IndexOf(sample)) != keepIndices.end();
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetParent(cameraCanvas);
    dialog->SetSize(450.0f, 500.0f);
    dialog->SetText(kSelectText, true);
    if (auto name = OwnName()) dialog->AddTextArg(name);
    dialog->SetTextOffset(30.0f, -135.0f, -30.0f, 250.0f);
    dialog->SetButtonListener(DialogBuilder::YES, [self, chosen] {
        if (self && chosen) self->OpenConfirm(chosen.get());
    });
    // An active afterSample means the selection is still open. Yes and CancelSelect both switch it
    // off first, so this cancels just when the dialog goes some other way.
    dialog->SetOnDestroy([self] {
        if (self && self->afterSample && self->afterSample->gameObject()->activeSelf()) self->CancelSelect(true);
    });
    panel = dialog->Show();
    engine::Transform* window = WindowOf(panel);

    // The chosen look stands still on the question, its feet where the
    // figure would stand: world figures draw under the canvas, so the
    // dialog shows the skin's standing pose itself.
    auto picture = std::make_shared<RawImageBuilder>();
    picture->SetTexture(afterTexture);
    picture->SetParent(window);
    picture->SetSize(kPictureSize, kPictureSize);
    // The pivot sits at the feet, so the position below places the feet and not the middle. 0.08 *
    // 280 is 22.4 units: with the feet at 100 the picture reaches from 77.6 to 357.6.
    picture->SetPivot(0.5f, kPictureFeet);
    picture->SetPosition(0.0f, 100.0f);
    if (engine::GameObject* shown = picture->Show())
        if (auto* raw = shown->GetComponent<engine::RawImage>()) raw->SetUvRect(kIdleCell);

    auto keep = std::make_shared<ToggleBuilder>();
    keep->SetImage(kept ? kUnkeepSprite : kKeepSprite);
    keep->SetSizeBySprite();
    keep->SetParent(window);
    keep->SetOrigin(engine::TextAnchor::LowerCenter);
    keep->SetPosition(0.0f, 160.0f);
    // Any use of the toggle ends the selection view as well, since ChangeKeep closes it.
    keep->SetAction([self, chosen](bool on) {
        if (self && chosen) self->ChangeKeep(chosen.get(), on);
    });
    keep->Show(kept);
}

// Slot j shows the sample at keepIndices[j], and the slots in use form an unbroken run from the
// first. Asking for the state a sample already has changes neither list nor slots, but still
// closes the view.
void MixScene::ChangeKeep(MixSample* sample, bool on) {
    const int index = IndexOf(sample);
    if (index < 0) return;
    sample->SetIsKeeping(on);
    auto slot = std::find(keepIndices.begin(), keepIndices.end(), index);
    if (on && slot == keepIndices.end()) {
        // Takes the first slot that is off, which is the one matching the index appended below.
        // With no slot free the sample is still kept out of the redraw, just without icons.
        for (engine::GameObject* icons : keepIcons) {
            if (!icons || icons->activeSelf()) continue;
            icons->SetActive(true);
            SetIcons(SlotImages(icons), sample);
            break;
        }
        keepIndices.push_back(index);
    } else if (!on && slot != keepIndices.end()) {
        const std::size_t from = static_cast<std::size_t>(slot - keepIndices.begin());
        keepIndices.erase(slot);
        // Closes the gap by moving later entries up one slot. With samples 2, 0, 4 kept, releasing
        // 0 leaves 2, 4: slot 1 is redrawn with sample 4, and slot 2 is switched off below.
        for (std::size_t j = from; j < keepIndices.size() && j < keepIcons.size(); ++j) {
            const int kept = keepIndices[j];
            if (keepIcons[j]) SetIcons(SlotImages(keepIcons[j]), mixSamples[static_cast<std::size_t>(kept)]);
        }
        // After the erase the new size is the index of the slot that has just become spare; the
        // bound covers more kept samples than slots.
        if (keepIndices.size() < keepIcons.size() && keepIcons[keepIndices.size()])
            keepIcons[keepIndices.size()]->SetActive(false);
    }
    CancelSelect(false);
}

void MixScene::OpenConfirm(MixSample* sample) {
    // Must be off before the selection dialog is destroyed, or that dialog's callback would take
    // the Yes for a cancel.
    if (afterSample) afterSample->gameObject()->SetActive(false);
    const engine::Ref<MixScene> self(this);
    const engine::Ref<MixSample> chosen(sample);
    auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
    dialog->SetParent(cameraCanvas);
    dialog->SetSize(600.0f, 450.0f);
    dialog->SetText(kConfirmText, true);
    dialog->SetTextOffset(30.0f, -40.0f, -30.0f, 240.0f);
    dialog->SetButtonListener(DialogBuilder::YES, [self, chosen] {
        if (self && chosen) self->Commit(chosen.get());
    });
    // The main canvas stays off while this question is open. Commit and CancelSelect turn it on,
    // so finding it off here means the dialog was closed without either.
    dialog->SetOnDestroy([self] {
        if (self && self->mainCanvas && !self->mainCanvas->activeSelf()) self->CancelSelect(true);
    });
    panel = dialog->Show();
    engine::Transform* window = WindowOf(panel);

    auto arrow = std::make_shared<ImageBuilder>(kArrowSprite, false);
    arrow->SetParent(window);
    arrow->SetSizeBySprite();
    arrow->SetPosition(0.0f, -30.0f);
    arrow->SetRotation(90.0f);
    arrow->NonRaycastTarget(true);
    arrow->Show();
    // The sides must agree with kConfirmText, which asks about going from the left colouring to
    // the right: the present pattern at -110, the chosen one at 110, the arrow between them at the
    // same height.
    CreateIcons(MixPartsOds::GetPatterns(), window, -110.0f, -30.0f);
    CreateIcons(sample->partsList, window, 110.0f, -30.0f);
}

void MixScene::Commit(MixSample* sample) {
    if (mainCanvas) {
        // Switching the canvas on also tells the confirm dialog's destroy callback that this was
        // no cancel.
        mainCanvas->SetActive(true);
        // The scene's own buttons go: only the closing message is left.
        if (mainCanvas->transform()->childCount() > 0)
            engine::Object::Destroy(mainCanvas->transform()->GetChild(0)->gameObject());
    }
    SaveDataManager* save = SaveDataManager::Instance();
    save->ChangeMixPattern(sample->MixId, true);
    // The ticket is found by its item type, so no item id is fixed here. Adding -1 takes one away.
    const ItemOds* ticket = ItemOds::GetData([](const ItemOds& row) { return row.ItemType() == ItemOds::TypeMixTicket; });
    if (ticket) save->AddItem(ticket, -1, true);

    auto done = std::make_shared<DialogBuilder>(DialogType::Ok);
    done->SetText(kDoneText, true);
    // The scene change hangs on the message's destruction and not on its button, so closing it by
    // any means leads on to the item scene.
    done->SetOnDestroy([] { SceneLoader::LoadScene(std::string(StagioScene::Item), kFadeTime); });
    done->Show();
}

// ---- icons -------------------------------------------------------------------

std::vector<engine::GameObject*> MixScene::SlotImages(engine::GameObject* slot) {
    // Stays empty for a null slot, and SetIcons then has nothing to do.
    std::vector<engine::GameObject*> images;
    if (!slot) return images;
    // The slot's frame is its own picture; the icons are its children.
    for (int i = 0; i < slot->transform()->childCount(); ++i) images.push_back(slot->transform()->GetChild(i)->gameObject());
    return images;
}

// Position in the list decides the part type, so the slot's children must stand in part type
// order.
void MixScene::SetIcons(const std::vector<engine::GameObject*>& icons, const MixSample* sample) {
    if (!sample) return;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        auto* image = icons[i] ? icons[i]->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        const MixPartsOds* part = sample->Item(static_cast<int>(i));
        // Slots are reused, so a part without an icon must clear the sprite and switch the image
        // off; otherwise the former sample's icon would remain.
        image->SetSprite(part ? part->Icon() : nullptr);
        image->SetEnabled(part && part->Icon());
    }
}

engine::GameObject* MixScene::CreateIcons(const std::vector<const MixPartsOds*>& partsList, engine::Transform* parent,
                                          float x, float y) {
    engine::GameObject* holder = UIUtil::CreateEmpty("Icons", parent);
    // Null when no container could be made, so the result needs a check before use.
    if (!holder) return nullptr;
    for (const MixPartsOds* part : partsList) {
        // A part the table lacks shows nothing rather than an empty frame.
        if (!part || !part->Icon()) continue;
        auto icon = std::make_shared<ImageBuilder>(part->Icon(), false);
        icon->SetParent(holder);
        icon->SetSizeBySprite(kIconSize, kIconSize);
        // All icons share one spot. Their order in partsList is the stacking order, later parts
        // lying over earlier ones.
        icon->SetPosition(x, y);
        icon->NonRaycastTarget(true);
        icon->Show();
    }
    return holder;
}

// ---- re-draw -----------------------------------------------------------------

void MixScene::ReGenerate() { ReGenerateAsync().Forget(); }

engine::Task<void> MixScene::ReGenerateAsync() {
    // The tasks of a running redraw still own the samples' movement, so a second one must not
    // start.
    if (IsChanging()) co_return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    // A Ref, because the canvas may be destroyed before the samples have come back up.
    const engine::Ref<engine::GameObject> view(mainCanvas);
    // Hidden until all redraws are done, which also keeps the change button out of reach
    // meanwhile.
    if (view) view->SetActive(false);
    std::vector<engine::Task<void>> redraws;
    for (std::size_t i = 0; i < mixSamples.size(); ++i) {
        if (!mixSamples[i]) continue;
        // Kept samples sit out: with keepIndices 2, 0 and five samples, 1, 3 and 4 are redrawn.
        if (std::find(keepIndices.begin(), keepIndices.end(), static_cast<int>(i)) != keepIndices.end()) continue;
        // The tasks are gathered and awaited together, so the samples change side by side and not
        // one after another.
        redraws.push_back(mixSamples[i]->ReGenerateIdAsync());
    }
    auto all = engine::WhenAll(std::move(redraws));
    co_await all;
    if (view) view->SetActive(true);
}

// Shows the figure's root for one frame in the new skin and then hides it. afterSample's own
// object stays active throughout, as the selection dialog's callback reads that as the sign of an
// open view. The texture comes by value so that it lives across the wait.
engine::Task<void> MixScene::ChangeTexture(std::shared_ptr<engine::Texture2D> texture) {
    const engine::Ref<AnimeController> figure(afterSample);
    if (!figure) co_return;
    engine::AnimPlayer* root = figure->root();
    if (root) root->gameObject()->SetActive(true);
    if (texture) figure->ChangeTex(0, texture);
    auto frame = engine::NextFrame();
    co_await frame;
    // The figure may have been destroyed during the frame, and its root is fetched again for the
    // same reason.
    if (!figure) co_return;
    if (engine::AnimPlayer* still = figure->root()) still->gameObject()->SetActive(false);
}

// ---- each frame --------------------------------------------------------------

void MixScene::Update() {
    // The hook may be unset, so it is tested before the call. While a web view is up, neither
    // touches nor the back key reach the scene.
    if (ShareServices::isWebShowing && ShareServices::isWebShowing()) return;
    TouchManager::Instance().CheckTouchObject();
    if (!GameInput::IsDown("Cancel")) return;
    // One press undoes one step, innermost first: the selection view, then the newest open panel,
    // and last the question about leaving. The selection view goes first because it needs
    // CancelSelect to restore the canvases, which closing the panel by itself would leave to the
    // dialog's callback.
    if (cameraCanvas && cameraCanvas->activeSelf()) {
        CancelSelect(true);
        return;
    }
    if (PanelBuilder::CloseNewestPanel()) return;
    Back();
}

}  // namespace LocalApplication
