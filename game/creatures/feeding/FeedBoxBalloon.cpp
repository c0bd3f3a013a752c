// The balloon a tap on the feed box opens: seeds, flowers, picture book.
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/async/WhenAny.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CameraUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/feeding/FeedBox.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/builders/ButtonBuilder.h"
#include "game/ui/builders/ImageBuilder.h"
#include "game/ui/windows/UIUtilCoordinate.h"

namespace LocalApplication {
namespace {

constexpr const char* kBalloonSprite = "frame_1";
constexpr const char* kHelpSprite = "icon_help";

// True while a feeding lesson is still owed, by the same two tests CheckTutorialsAsync uses to
// choose its dialogs, so the badge goes once that method has set the flags. With one dish and the
// first flag set this is false; a second dish makes it true again until the cross-breeding flag is
// set.
bool ShowsHelp() {
    SaveDataManager* store = SaveDataManager::Instance();
    using Flags = SaveDataManager::ProgressId;
    return !store->IsProgressFlag(Flags::FeedBoxTutorial) ||
           (store->GetDishCount() > 1 && !store->IsProgressFlag(Flags::CrossBreedingTutorial));
}

// Puts one sprite-sized button on the balloon. The help badge is parented to the object Show
// returns, so it is skipped when no button was made.
void BalloonButton(engine::GameObject* balloon, const char* sprite, engine::Vector2 anchor, bool help,
                   std::function<void()> action) {
    ButtonBuilder button;
    button.SetImage(sprite);
    button.SetSizeBySprite();
    button.SetAnchor(anchor);
    // Centred on its anchor: a made button keeps its template's local place,
    // which under the balloon's bottom pivot would drop it half a balloon.
    button.SetPosition(0.0f, 0.0f);
    button.SetParent(balloon);
    button.SetAction([action = std::move(action)](PressButton*) { action(); });
    engine::GameObject* made = button.Show();
    if (!help || !made) return;
    ImageBuilder badge(kHelpSprite, false);
    badge.SetSizeBySprite();
    badge.SetPosition(30.0f, 30.0f);
    // Lets a tap on the badge reach the button beneath it.
    badge.NonRaycastTarget(true);
    badge.SetParent(made);
    badge.Show();
}

}  // namespace

void FeedBox::Click() {
    if (HedgehogScene::isLayoutMode() || CharaOperate::operating() || !chara) return;
    SoundManager::Instance()->PlaySe(SoundId::se01_sentaku);
    ImageBuilder frame(kBalloonSprite, false);
    frame.SetSizeBySprite();
    // The pivot is the bottom centre, so the balloon grows upward from a point 30 above the box's
    // screen position.
    frame.SetPivot(0.5f, 0.0f);
    frame.SetPosition(UIUtil::WorldPos2ScreenPos(transform()->position()) + engine::Vector2(0.0f, 30.0f));
    frame.SetName("FeedBalloon");
    engine::GameObject* balloon = frame.Show();
    if (!balloon) return;
    const bool help = ShowsHelp();
    // The callbacks may run after the box or the balloon is gone, so they hold refs and test them
    // before use.
    const engine::Ref<FeedBox> self(this);
    const engine::Ref<engine::GameObject> ref(balloon);
    // The balloon goes before the window opens. CheckWindowAsync then finds its ref empty and ends
    // without a second destroy. The last argument asks CreateFeedWindow to check for an empty hole
    // first.
    BalloonButton(balloon, FeedBox::SeedTabSprite, {0.3f, 0.72f}, help, [self, ref] {
        if (ref) engine::Object::Destroy(ref.get());
        if (self) self->CreateFeedWindow(false, true);
    });
    BalloonButton(balloon, FeedBox::FlowerTabSprite, {0.7f, 0.72f}, help, [self, ref] {
        if (ref) engine::Object::Destroy(ref.get());
        if (self) self->CreateFeedWindow(true, true);
    });
    ButtonBuilder book;
    book.SetImage(FeedBox::BookSprite);
    book.SetSize(74.0f, 70.0f);
    book.SetAnchor(0.5f, 0.32f);
    book.SetPosition(0.0f, 0.0f);
    book.SetParent(balloon);
    // Does not close the balloon itself; that is left to the watch started below.
    book.SetAction([](PressButton*) { CareHooks::openIllustrationTab(FeedBox::PictureBookFlowerTab); });
    book.Show();
    CheckWindowAsync(ref).Forget();
}

// Watches the balloon from the frame after it opened, then destroys it if it still exists and runs
// the optional action. Click passes no action.
engine::Task<void> FeedBox::CheckWindowAsync(engine::Ref<engine::GameObject> window, std::function<void()> action) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The release of the tap that opened the balloon is not a turn elsewhere.
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    engine::Camera* camera = CameraUtil::GetMainCamera();
    // Without a camera these zeros are not compared with anything: cam is empty too, so the camera
    // test below is skipped.
    const float size = camera ? camera->orthographicSize() : 0.0f;
    const engine::Vector3 at = camera ? camera->transform()->position() : engine::Vector3::zero();
    const engine::Ref<engine::Camera> cam(camera);
    // A tap off the UI, a panel or photo mode, the balloon gone, or the
    // camera moved or zoomed: the player turned elsewhere.
    auto elsewhere = [window, cam, size, at] {
        if (!window || GameInput::IsUp(true) || engine::GameObject::FindWithTag("UiPanel") ||
            PhotoServices::isPhotoModeOpen())
            return true;
        if (engine::Camera* c = cam.get()) {
            // Zoom is compared exactly. Movement is compared squared, so 1e-10 stands for a shift
            // of 0.00001 units: a pan of 0.001 gives 1e-6 and closes the balloon.
            return c->orthographicSize() != size || (c->transform()->position() - at).sqrMagnitude() >= 1e-10f;
        }
        return false;
    };
    co_await engine::WaitUntil(elsewhere, engine::FramePhase::Update, token);
    if (window) engine::Object::Destroy(window.get());
    if (action) action();
}

}  // namespace LocalApplication
