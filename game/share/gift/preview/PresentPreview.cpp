/*
 * Shows a gift or a creature in a window: a separate preview object with its own camera draws into
 * a texture, and the window's picture displays that texture. The public entry points acquire the
 * preview, make a panel, tie the two together in OpenPicture and then dress the preview with a
 * wrapped parcel or a bare creature. The current preview is shared through liveInstance, and
 * whichever of panel and preview is closed, the other goes too. Steps that depend on a posed
 * animation run as detached tasks over the next frames, so they hold Refs and look again after
 * each wait.
 */
#include "game/share/gift/preview/PresentPreview.h"

#include <cmath>
#include <vector>

#include "engine/anim/AnimPlayer.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/care/mix/MixTexture.h"
#include "game/core/AssetBundleId.h"
#include "game/core/GameConst.h"
#include "game/core/ResourceManager.h"
#include "game/core/RtlString.h"
#include "game/core/RxUtil.h"
#include "game/core/UtilNumber.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/data/master/FlowerVariationOds.h"
#include "game/data/master/WrappingOds.h"
#include "game/data/save/FlowerData.h"
#include "game/data/save/HolesData.h"
#include "game/data/save/ShareDataCore.h"
#include "game/share/gift/preview/PresentPreviewPrefab.h"
#include "game/ui/RichTextEscape.h"
#include "game/ui/UiColors.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/builders/RawImageBuilder.h"
#include "game/ui/builders/TextBuilder.h"
#include "game/ui/windows/PanelBuilder.h"

namespace LocalApplication {

namespace {

// A plain pointer that owns nothing. Awake or Acquire sets it; Close, OnDestroy and the panel's
// destroy handler clear it, so that it does not outlive its object.
PresentPreview* liveInstance = nullptr;

constexpr const char* kNamePlate = "nameran";
constexpr const char* kCloseButton = "close_00";
constexpr const char* kOpenCloseButton = "close";
constexpr const char* kWindow = "window_common";
constexpr const char* kFrame = "share_back_waku";
constexpr const char* kNameFont = "Arial.ttf";
constexpr float kWindowWidth = 500.0f;
constexpr float kWindowHeight = 450.0f;
constexpr float kNameWidth = 300.0f;
constexpr float kNameHeight = 60.0f;
constexpr float kButtonX = 70.0f;
constexpr float kParcelScale = 0.513f;
constexpr float kParcelZ = -30.0f;
constexpr int kSkinDigits = 2;

// The name as the sender typed it: shaped for right-to-left scripts, any
// markup in it shown as text.
std::string ShownName(const Save::PresentData* chara) {
    // An empty result makes AddNamePlate draw neither plate nor text.
    if (!chara || !chara->Name || chara->Name->empty()) return {};
    // Escaping comes last, so the shaping works on the name's own characters and not on those the
    // escape adds.
    return RichTextEscape::Escape(RtlString::CheckRtl(*chara->Name));
}

// Null for a missing object and also for one whose transform is not a RectTransform, so callers
// have to check the result.
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// Keeps a division by a scale finite: a scale of 0 divides by 1 instead.
float Divisor(float s) { return s == 0.0f ? 1.0f : s; }

std::shared_ptr<engine::Texture2D> WrappingTexture(const WrappingOds& row) {
    return ResourceManager::GetTexture(AssetBundleId::WrappingTexture, row.AssetName());
}

// The wrapping row of a slot, when the id names a row of that slot's category.
const WrappingOds* WrappingRow(const std::vector<int>& ids, int slot) {
    // A short list and a negative id both mean that nothing was chosen. With ids {3, -1}, slot 1
    // gives null for the -1 and slot 2 because the list ends before it.
    if (static_cast<int>(ids.size()) <= slot || ids[static_cast<std::size_t>(slot)] < 0) return nullptr;
    const WrappingOds* row = WrappingOds::GetData(ids[static_cast<std::size_t>(slot)]);
    return row && row->Category() == slot ? row : nullptr;
}

// The panel of the window; it is not closed by a tap when closeOnTap is off.
engine::RectTransform* MakePanel(bool closeOnTap) {
    PanelBuilder panel;
    panel.WillDestroyOnClick(closeOnTap);
    return Rect(panel.Show());
}

engine::RectTransform* AddRawImage(engine::RectTransform* parent, std::shared_ptr<engine::Texture> texture,
                                   const char* name) {
    RawImageBuilder image;
    image.SetName(name);
    // Without a texture the image is still made at full preview size. This happens for a gift with
    // no background and for a preview with no camera.
    if (texture) image.SetTexture(std::move(texture));
    image.SetSize(static_cast<float>(PresentPreview::previewWidth), static_cast<float>(PresentPreview::previewHeight));
    image.NonRaycastTarget(true);
    image.SetParent(parent);
    return Rect(image.Show());
}

// Both offsets are counted from the middle of the picture's top edge, with negative values going
// down. They are separate because the two windows place plate and text differently: -10 and -34 in
// one, -30 and -25 in the other.
void AddNamePlate(engine::RectTransform* picture, const std::string& name, float plateY, float textY) {
    if (name.empty() || !picture) return;
    ImageBuilder plate(kNamePlate, false);
    plate.SetName("NamePlate");
    plate.SetSizeBySprite();
    plate.SetAnchor(0.5f, 1.0f);
    plate.SetPosition(0.0f, plateY);
    plate.NonRaycastTarget(true);
    plate.SetParent(picture);
    plate.Show();

    TextBuilder text(name, false);
    text.SetName("Name");
    text.SetSize(kNameWidth, kNameHeight);
    text.SetAnchor(0.5f, 1.0f);
    text.SetPosition(0.0f, textY);
    text.ResizeForBestFit();
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(UiColors::textColor);
    text.SetFont(ResourceManager::GetBuiltinFont(kNameFont));
    text.SetParent(picture);
    text.Show();
}

void AddButton(engine::RectTransform* parent, const std::string& sprite, float x, std::function<void()> action,
               const char* name) {
    ButtonBuilder button;
    button.SetName(name);
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetPosition(x, PresentPreview::ButtonY);
    button.SetParent(parent);
    button.SetAction(std::move(action));
    button.Show();
}

// The action button (when there is an action) beside the close button.
void AddButtons(engine::RectTransform* parent, const PresentPreview::ShareDataPtr& data, const std::string& buttonImage,
                const PresentPreview::ShareAction& action) {
    if (action) {
        // The handler keeps its own copies of the action and the gift, so the record stays alive
        // after Show has returned. The tap does not close the window here; an action that wants
        // this has to call Close.
        AddButton(parent, buttonImage, kButtonX, [action, data] { action(data); }, "ActionButton");
        AddButton(parent, kCloseButton, -kButtonX, [] { PresentPreview::Close(); }, "CloseButton");
    } else {
        AddButton(parent, kCloseButton, 0.0f, [] { PresentPreview::Close(); }, "CloseButton");
    }
}

}  // namespace

// The preview's own work for one window: the objects under it and the
// creature's composed skin, which is this window's alone.
struct PresentPreviewScene {
    static PresentPreview* Acquire();
    static engine::RectTransform* OpenPicture(PresentPreview* preview, engine::RectTransform* panel);
    static std::shared_ptr<engine::Texture2D> CharaTexture(PresentPreview* preview, const Save::PresentData& chara);
    static void SetPreview(PresentPreview* preview, engine::RectTransform* panel, const PresentPreview::ShareDataPtr& data);
    static void SetCharaAnime(PresentPreview* preview, const std::shared_ptr<Save::PresentData>& chara, bool isReverse);
    static bool SetWrapping(PresentPreview* preview, const PresentPreview::ShareDataPtr& data);
    static void InstantiateFlower(PresentPreview* preview, const Save::PresentData& chara, bool isReverse);
    static engine::Task<void> StillCharaAsync(engine::Ref<AnimeController> chara);
    static engine::Task<void> FollowBackAsync(engine::Ref<engine::GameObject> group, engine::Ref<AnimeController> chara);
    static engine::Task<void> CheckPositionAsync(engine::Ref<PresentPreview> preview);
};

PresentPreview* PresentPreview::instance() { return liveInstance; }

void PresentPreview::Awake() {
    // The first preview to wake keeps the slot; a later one does not push it out.
    if (liveInstance == nullptr) liveInstance = this;
}

void PresentPreview::OnDestroy() {
    // Close empties the slot before the old object is gone, so a newer preview may already be in
    // it. The check keeps the old one from clearing the newer one.
    if (liveInstance == this) liveInstance = nullptr;
}

// Slot 0 alone decides: {-1, 5} counts as unwrapped although a later slot is filled. True does not
// promise that the id names a known row; SetPreview deals with that.
bool PresentPreview::IsWrapping(const Save::ShareData& data) { return !data.Wrapping.empty() && data.Wrapping[0] >= 0; }

engine::RectTransform* PresentPreview::PreviewPanel() {
    PresentPreview* live = liveInstance;
    return live ? live->panel.get() : nullptr;
}

void PresentPreview::Close() {
    PresentPreview* live = liveInstance;
    if (!live) return;
    // A window opened later in this frame makes a fresh preview.
    liveInstance = nullptr;
    // The panel builder may have put a root object around the panel. Destroying that root takes
    // the panel with it; the panel itself is the fallback.
    if (engine::RectTransform* open = live->panel.get()) {
        engine::GameObject* root = PanelBuilder::PanelRoot(open->gameObject());
        engine::Object::Destroy(root ? root : open->gameObject());
    }
    // Destroying the panel also sets off the handler from OpenPicture. It finds the preview
    // through a Ref and checks it, so it does not matter which of the two goes first.
    live->panel = nullptr;
    engine::Object::Destroy(live->gameObject());
}

void PresentPreview::Show(ShareDataPtr data) { Show(std::move(data), {}, nullptr); }

void PresentPreview::Show(ShareDataPtr data, const std::string& buttonImage, ShareAction action) {
    if (!data) return;
    PresentPreview* preview = PresentPreviewScene::Acquire();
    if (!preview) return;
    engine::RectTransform* panel = MakePanel(true);
    // A null panel needs no check before this call: OpenPicture then destroys the preview and
    // returns null.
    engine::RectTransform* picture = PresentPreviewScene::OpenPicture(preview, panel);
    if (!picture) return;
    AddNamePlate(picture, ShownName(data->Chara.get()), -10.0f, -34.0f);
    AddButtons(panel, data, buttonImage, action);
    PresentPreviewScene::SetPreview(preview, panel, data);
}

void PresentPreview::ShowChara(ShareDataPtr data, const std::string& buttonImage, ShareAction action) {
    if (!data || !data->Chara) return;
    PresentPreview* preview = PresentPreviewScene::Acquire();
    if (!preview) return;
    engine::RectTransform* panel = MakePanel(true);
    // Checked here, unlike in Show, because the window below needs the panel as its parent. The
    // preview has no panel yet, so Close removes just the preview.
    if (!panel) {
        PresentPreview::Close();
        return;
    }
    ImageBuilder window(kWindow, false);
    window.SetName("Window");
    window.SetSize(kWindowWidth, kWindowHeight);
    // Taps on the window stay there: only the dim panel around it closes.
    window.SetEventTrigger(true);
    window.SetParent(panel);
    // Shown before the picture is made, so that it comes earlier among the panel's children and
    // lies behind the picture.
    engine::RectTransform* windowRect = Rect(window.Show());
    engine::RectTransform* picture = PresentPreviewScene::OpenPicture(preview, panel);
    if (!picture) return;
    AddNamePlate(picture, ShownName(data->Chara.get()), -30.0f, -25.0f);
    AddButtons(windowRect ? windowRect : panel, data, buttonImage, action);
    // Goes straight to the creature: the gift's wrapping and its IsReverse flag play no part in
    // this window.
    PresentPreviewScene::SetCharaAnime(preview, data->Chara, false);
}

void PresentPreview::ShowChara(std::shared_ptr<Save::PresentData> data) {
    if (!data) return;
    // A gift record of its own around the creature, kept nowhere.
    auto gift = std::make_shared<Save::ShareDataCore>();
    gift->Chara = std::move(data);
    ShowChara(gift, {}, nullptr);
}

// Finishes once the close button is tapped. It throws OperationCanceledException when the window
// can't be opened, and the wait is cancelled when the panel is destroyed before the tap.
engine::Task<void> PresentPreview::OpenWrappingAsync(ShareDataPtr data) {
    // Each step runs only if the one before it gave something, so the single check on picture
    // covers a missing gift, preview or panel.
    PresentPreview* preview = data ? PresentPreviewScene::Acquire() : nullptr;
    engine::RectTransform* panel = preview ? MakePanel(false) : nullptr;
    engine::RectTransform* picture = panel ? PresentPreviewScene::OpenPicture(preview, panel) : nullptr;
    if (!picture) throw engine::OperationCanceledException();
    AddNamePlate(picture, ShownName(data->Chara.get()), -10.0f, -34.0f);
    PresentPreviewScene::SetPreview(preview, panel, data);

    engine::CompletionSource<void> closed;
    ButtonBuilder close;
    close.SetName("CloseButton");
    close.SetImage(kOpenCloseButton);
    close.SetSizeBySprite();
    close.SetPosition(0.0f, ButtonY);
    close.SetParent(panel);
    // The captured source is const inside the lambda, so a copy is made to call TrySetResult on.
    // Copies settle the same task, the one awaited below.
    close.SetAction([closed] {
        engine::CompletionSource<void> source = closed;
        source.TrySetResult();
    });
    close.Show();

    const engine::Ref<engine::RectTransform> panelRef(panel);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(panel->gameObject());
    // Without this, a panel destroyed from elsewhere, for instance by Close or a new Show, would
    // leave the caller waiting for ever. After a normal tap the panel's destruction arrives here
    // as well; the source is settled by then, and the Try form lets that pass.
    auto registration = token.Register([closed] {
        engine::CompletionSource<void> source = closed;
        source.TrySetCanceled();
    });
    co_await closed.Task();
    // Reached after a tap, since a cancelled wait throws. The panel is looked up again because the
    // raw pointer may have died during the wait.
    if (engine::RectTransform* open = panelRef.get()) {
        engine::GameObject* root = PanelBuilder::PanelRoot(open->gameObject());
        engine::Object::Destroy(root ? root : open->gameObject());
    }
}

PresentPreview* PresentPreviewScene::Acquire() {
    PresentPreview* live = liveInstance;
    // One on its way out this frame is no longer the live one.
    if (live && live->gameObject()->IsBeingDestroyed()) liveInstance = live = nullptr;
    if (live) {
        // A live preview with no panel has no window yet, so it can be used as it stands.
        if (!live->panel) return live;
        // One window at a time: a new one replaces the open one.
        PresentPreview::Close();
    }
    engine::GameObject* made = Util::Instantiate(PresentPreview::TemplateName, nullptr);
    PresentPreview* preview = made ? made->GetComponent<PresentPreview>() : nullptr;
    if (!preview) {
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    // Awake may have filled the slot already; this covers a preview that has not woken yet.
    if (liveInstance == nullptr) liveInstance = preview;
    return preview;
}

// Joins panel and preview and returns the picture that shows the camera's texture. With no panel
// it discards the preview and returns null, so a caller can simply stop.
engine::RectTransform* PresentPreviewScene::OpenPicture(PresentPreview* preview, engine::RectTransform* panel) {
    if (!panel) {
        if (liveInstance == preview) liveInstance = nullptr;
        engine::Object::Destroy(preview->gameObject());
        return nullptr;
    }
    preview->panel = panel;
    const engine::Ref<engine::GameObject> previewObject(preview->gameObject());
    // Covers the ways a panel can go without Close, such as a tap on the dim area. The preview is
    // then destroyed with it; otherwise its camera would go on drawing for a window that is no
    // longer there.
    RxUtil::DoOnDestroy(
        panel->gameObject(),
        [previewObject] {
            engine::GameObject* go = previewObject.get();
            if (!go) return;
            if (auto* owner = go->GetComponent<PresentPreview>()) {
                owner->panel = nullptr;
                if (liveInstance == owner) liveInstance = nullptr;
            }
            engine::Object::Destroy(go);
        },
        false);

    std::shared_ptr<engine::RenderTexture> target;
    if (engine::Camera* camera = preview->previewCamera.get()) {
        target = camera->targetTexture();
        // A texture already set on the camera is kept; a new one is made just when there is none.
        if (!target) {
            target = std::make_shared<engine::RenderTexture>(PresentPreview::previewWidth, PresentPreview::previewHeight, 24);
            camera->SetTargetTexture(target);
        }
        camera->SetEnabled(true);
    }
    return AddRawImage(panel, target, "Picture");
}

std::shared_ptr<engine::Texture2D> PresentPreviewScene::CharaTexture(PresentPreview* preview,
                                                                    const Save::PresentData& chara) {
    // A mixed creature's skin is composed for this window and held by the preview. A plain one
    // comes from the asset bundle by name: id 7 gives "anime07".
    if (chara.IsMix()) {
        auto composed = MixTexture::GetTexture(chara.CharaId);
        preview->ownedTexture = composed;
        return composed;
    }
    return ResourceManager::GetTexture(AssetBundleId::CharaTexture, "anime" + Util::ZeroPadded(chara.CharaId, kSkinDigits));
}

void PresentPreviewScene::SetPreview(PresentPreview* preview, engine::RectTransform* panel,
                                     const PresentPreview::ShareDataPtr& data) {
    // SetWrapping is tried only for a gift with a wrapping id, and it returns false when it can't
    // show the parcel. Either way the creature is the fallback.
    if (!PresentPreview::IsWrapping(*data) || !SetWrapping(preview, data)) {
        // An unknown wrapping shows the creature as it is.
        SetCharaAnime(preview, data->Chara, data->IsReverse);
    }
    const WrappingOds* backdrop = WrappingRow(data->Wrapping, WrappingOds::CategoryBackground);
    engine::RectTransform* back = AddRawImage(panel, backdrop ? WrappingTexture(*backdrop) : nullptr, "Backdrop");
    // The backdrop is made after the picture but has to lie behind it, so it moves to the front of
    // the child list. The frame is added last and stays on top.
    if (back) back->SetAsFirstSibling();
    ImageBuilder frame(kFrame, false);
    frame.SetName("Frame");
    frame.SetSize(static_cast<float>(PresentPreview::previewWidth), static_cast<float>(PresentPreview::previewHeight));
    frame.NonRaycastTarget(true);
    frame.SetParent(panel);
    frame.Show();
}

void PresentPreviewScene::SetCharaAnime(PresentPreview* preview, const std::shared_ptr<Save::PresentData>& chara,
                                        bool isReverse) {
    AnimeController* anime = preview->charaAnime.get();
    // The parcel is hidden before the null checks, so it goes away even when there is no creature
    // to put in its place.
    if (engine::GameObject* wrapping = preview->wrappingAnime ? preview->wrappingAnime->gameObject() : nullptr)
        wrapping->SetActive(false);
    if (!anime || !chara) return;
    anime->gameObject()->SetActive(true);
    if (isReverse) {
        // Mirrors by flipping the sign of the scale already there, so a second call on the same
        // preview would turn the creature back: 1, -1, 1.
        engine::Vector3 scale = anime->transform()->localScale();
        scale.x = -scale.x;
        anime->transform()->SetLocalScale(scale);
    }
    if (auto texture = CharaTexture(preview, *chara)) anime->ChangeTex(0, texture);
    InstantiateFlower(preview, *chara, isReverse);
    // Comes after the flowers are made so that they get the preview layer as well. An object added
    // later would need its own call.
    Util::SetLayer(preview->gameObject(), PresentPreview::PreviewLayer);
    StillCharaAsync(engine::Ref<AnimeController>(anime)).Forget();
}

engine::Task<void> PresentPreviewScene::StillCharaAsync(engine::Ref<AnimeController> chara) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(chara.get());
    // The wait may outlast the window, so the creature is fetched from its Ref again afterwards.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    AnimeController* anime = chara.get();
    if (!anime) co_return;
    const auto players = anime->GetComponentsInChildren<engine::AnimPlayer>(true);
    if (players.empty()) co_return;
    // The last player in the list is taken as the root one, so the order of the players in the
    // creature's template matters.
    const engine::Ref<engine::AnimPlayer> root(players.back());
    root->SetEnabled(true);
    const int current = root->currentAnimation(0);
    // Starts at time 0. A current animation of -1, meaning none is set, falls back to animation 0.
    root->Play(0, current >= 0 ? current : 0, 0, 0.0f);
    // The player stays on until the end of the frame so that it can apply the first pose. Switched
    // off right after Play, it might leave the creature unposed.
    co_await engine::Yield(engine::FramePhase::PostLateUpdate, token);
    // The first frame of the animation stays as a still picture.
    if (engine::AnimPlayer* still = root.get()) still->SetEnabled(false);
}

void PresentPreviewScene::InstantiateFlower(PresentPreview* preview, const Save::PresentData& chara, bool isReverse) {
    AnimeController* anime = preview->charaAnime.get();
    if (!anime) return;
    engine::GameObject* group = engine::GameObject::Create("Flowers", anime->transform());
    // Hidden until FollowBackAsync has had a frame to find the back; otherwise the flowers could
    // show for a moment in the wrong place.
    group->SetActive(false);
    FollowBackAsync(engine::Ref<engine::GameObject>(group), engine::Ref<AnimeController>(anime)).Forget();

    // A layout the tables lack (an edited gift) leaves the back bare.
    const HolePositions* holes = HolesData::Instance()[chara.HolesId];
    if (!holes) return;
    const engine::Vector3 world = anime->transform()->lossyScale();
    for (const auto& [holeId, record] : chara.Flowers) {
        std::shared_ptr<Save::FlowerData> bloom;
        // Entries that are no flowers, that name an unknown variation or hole, or that have no
        // sprite for their length are skipped one by one. The other flowers still appear.
        if (!Save::FlowerData::IsFlowerData(record, bloom)) continue;
        const FlowerVariationOds* variation = FlowerVariationOds::GetData(bloom->FlowerId);
        if (!variation || !holes->Has(holeId)) continue;
        const std::optional<SpriteName> sprite = variation->GetFlowerSprite(static_cast<int>(bloom->Length));
        if (!sprite) continue;
        const engine::Vector2 at = (*holes)[holeId];
        engine::GameObject* flower = engine::GameObject::Create("Flower", group->transform());
        // The hole's y spreads the flowers sideways, and distance from the middle on either axis
        // lowers them. A hole at (0.2, -0.5) gives x = 18 * -0.5 = -9 and y = -5 - 1 - 5 = -11.
        flower->transform()->SetLocalPosition(
            {18.0f * at.y, -10.0f * std::abs(at.y) - 5.0f * std::abs(at.x) - 5.0f, 0.0f});
        // Turning about the negative z axis leans a flower towards its own side: the hole at y
        // -0.5 gets -10 degrees, give or take the random 5. The random part makes the angles
        // differ from one opening to the next.
        const float angle = 20.0f * at.y + Util::RandomFloat(-5.0f, 5.0f);
        flower->transform()->SetLocalRotation(engine::Quaternion::AngleAxis(angle, {0.0f, 0.0f, -1.0f}));
        // Dividing by the creature's world scale keeps the flower's size the same for any
        // creature: at a scale of 2 the local x is 1.5, which comes out as 3. For a mirrored
        // creature world.x is negative, so the two signs cancel and the flower is not mirrored
        // itself.
        flower->transform()->SetLocalScale({3.0f / Divisor(world.x), 3.5f / Divisor(world.y), 1.0f});
        auto* renderer = flower->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite->atlas.empty() ? ResourceManager::GetSprite(sprite->name)
                                                  : ResourceManager::GetSprite(sprite->atlas, sprite->name));
        // The hole's x weighs ten times as much as its y. (0.2, -0.5) gives 20 - 5 = 15, and -15
        // for a reversed creature, which turns the stacking round.
        const int order = static_cast<int>(std::floor(100.0f * at.x + 10.0f * at.y));
        renderer->SetSortingOrder(isReverse ? -order : order);
    }
}

// Keeps the flower group on the creature's back by copying that part's local position and rotation
// frame by frame. It runs until the group or the creature is gone, or until the token cancels the
// wait.
engine::Task<void> PresentPreviewScene::FollowBackAsync(engine::Ref<engine::GameObject> group,
                                                        engine::Ref<AnimeController> chara) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(group.get());
    co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    if (!group) co_return;
    // Also serves a creature without a back part: the loop then changes nothing and the flowers
    // stay where the group was made.
    group->SetActive(true);
    bool first = true;
    engine::Vector3 lastPosition;
    engine::Quaternion lastRotation;
    while (group && chara) {
        // The back is found by position, as the second child of the creature's first child. A
        // template with its parts in another order would put the flowers on the wrong one.
        engine::Transform* body = chara->transform()->childCount() > 0 ? chara->transform()->GetChild(0) : nullptr;
        engine::Transform* back = body && body->childCount() > 1 ? body->GetChild(1) : nullptr;
        if (back) {
            const engine::Vector3 position = back->localPosition();
            // On the first pass there is no earlier position to compare with, so the flag forces a
            // write. After that the group is touched only when the back has moved.
            if (first || !(position == lastPosition)) {
                lastPosition = position;
                // A back at exactly zero counts as not in view, so the flowers are hidden and keep
                // their last position.
                const bool shown = !(position == engine::Vector3::zero());
                if (shown) group->transform()->SetLocalPosition(position);
                group->SetActive(shown);
            }
            const engine::Quaternion rotation = back->localRotation();
            // While the group is hidden, lastRotation is left alone too. A turn made in that time
            // still differs from it and is applied once the flowers show again.
            if ((first || !(rotation == lastRotation)) && group->activeSelf()) {
                lastRotation = rotation;
                group->transform()->SetLocalRotation(rotation);
            }
            first = false;
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }
}

// Dresses the preview as a wrapped parcel and returns false if it can't. The row and template
// checks come before any change to the preview.
bool PresentPreviewScene::SetWrapping(PresentPreview* preview, const PresentPreview::ShareDataPtr& data) {
    AnimeController* anime = preview->wrappingAnime.get();
    const WrappingOds* paper = WrappingRow(data->Wrapping, WrappingOds::CategoryWrapping);
    if (!anime || !paper) return false;
    const engine::Object::Template parcel = engine::TemplateRegistry::Find(paper->TemplateName());
    if (!parcel) return false;
    if (AnimeController* chara = preview->charaAnime.get()) chara->gameObject()->SetActive(false);
    anime->gameObject()->SetActive(true);
    anime->transform()->SetLocalPosition({0.0f, 0.0f, kParcelZ});
    anime->ChangePrefab(parcel, false);
    // The creature is already hidden at this point. It is not brought back here, since SetPreview
    // answers false with SetCharaAnime, which switches it on again.
    if (!anime->root()) {
        anime->gameObject()->SetActive(false);
        return false;
    }
    if (data->Chara) {
        // The parcel's texture 0 is the creature's skin and texture 1 the paper. A part in slot n
        // goes to texture n + 1, so the numbers must match the order the parcel templates expect.
        if (auto texture = CharaTexture(preview, *data->Chara)) anime->ChangeTex(0, texture);
    }
    if (auto texture = WrappingTexture(*paper)) anime->ChangeTex(1, texture);
    std::string decoration;
    for (int slot = WrappingOds::CategoryParts1; slot <= WrappingOds::CategoryParts2; ++slot) {
        const WrappingOds* part = WrappingRow(data->Wrapping, slot);
        if (!part) continue;
        if (auto texture = WrappingTexture(*part)) anime->ChangeTex(slot + 1, texture);
        // Both parts may name an animation; the later slot wins.
        if (!part->AnimeName().empty()) decoration = part->AnimeName();
    }
    const engine::Ref<AnimeController> self(anime);
    // Runs when the animation ends, perhaps after the window has closed, so it holds a Ref and
    // checks both the controller and its root.
    auto rest = [self] {
        // The parcel stays on its last frame.
        if (self && self->root()) self->root()->SetEnabled(false);
    };
    const std::vector<std::string> names = anime->AnimeNames();
    // Built from the first animation's name and the part's: "open" and "ribbon" would give
    // "open_ribbon".
    const std::string variant = names.empty() || decoration.empty() ? std::string() : names.front() + "_" + decoration;
    // The call in the condition already starts the variant. If the parcel has no such animation it
    // returns false, and the current one, or number 0, plays instead.
    if (variant.empty() || !anime->ChangeAnim(variant, 1, false, rest)) {
        const int current = anime->currentAnim();
        anime->ChangeAnim(current >= 0 ? current : 0, 1, false, rest);
    }
    CheckPositionAsync(engine::Ref<PresentPreview>(preview)).Forget();
    Util::SetLayer(preview->gameObject(), PresentPreview::PreviewLayer);
    return true;
}

// Sets the parcel on the preview's floor at its final scale. It waits until late in the next
// frame, so that the bounds are those of a parcel that has been posed.
engine::Task<void> PresentPreviewScene::CheckPositionAsync(engine::Ref<PresentPreview> preview) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(preview.get());
    co_await engine::NextFrame(engine::FramePhase::PostLateUpdate, token);
    AnimeController* anime = preview ? preview->wrappingAnime.get() : nullptr;
    engine::AnimPlayer* root = anime ? anime->root() : nullptr;
    if (!root) co_return;
    engine::Transform* parcel = root->transform();
    // Scale and position are reset before measuring, so bottom is the height at scale 1 and can
    // simply be multiplied by kParcelScale below.
    parcel->SetLocalScale(engine::Vector3::one());
    parcel->SetLocalPosition(engine::Vector3::zero());
    const auto renderers = parcel->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
    if (renderers.empty()) co_return;
    // Measured in the preview's own space, which stands away from the scene.
    const engine::Transform* space = preview->transform();
    // Only the last renderer in the list is measured, so that one has to be the part that reaches
    // the floor.
    const float bottom = space->InverseTransformPoint(renderers.back()->bounds().min()).y;
    // Read while the local scale is still 1, so it is the scale of the parents alone. Moved below
    // the last line, it would include kParcelScale as well.
    const float sy = Divisor(parcel->lossyScale().y);
    // Lifts the parcel until its scaled bottom meets the floor. With bottom -10 and sy 1, y is
    // FloorY + 5.13; the bottom then lies 5.13 below that, on FloorY. Dividing by sy turns the
    // distance into the parent's units.
    parcel->SetLocalPosition({0.0f, (PresentPreviewPrefab::FloorY - kParcelScale * bottom) / sy, 0.0f});
    parcel->SetLocalScale({kParcelScale, kParcelScale, 1.0f});
}

}  // namespace LocalApplication
