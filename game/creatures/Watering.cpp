/*
 * Runs the watering mode: a can follows the finger over the ground while touches are shifted to
 * its spout. Create starts the mode through CharaOperate and then calls Setup, which shows the
 * notices, sets the touch offset and places the can. One scale taken from the camera governs the
 * can's size, its distance from the finger and the touch offset. The offset lives in the shared
 * TouchManager, so Finish has to take it back.
 */
#include "game/creatures/Watering.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderDevice.h"
#include "game/core/CameraUtil.h"
#include "game/core/TimeUtil.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilScreen.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/creatures/hooks/MenuHooks.h"
#include "game/data/master/ItemOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/stage/TouchManager.h"
#include "game/menu/dialogs/TutorialIds.h"

namespace LocalApplication {
namespace {

constexpr const char* kEffectTemplate = "Effect";
// The can's tip sits this far from the finger, in can-scaled units.
constexpr engine::Vector3 kCanFromFinger{2.0f, 6.0f, 0.0f};
// The spout's offset in pixels of a 460 × 640 reference screen.
constexpr float kSpoutX = -70.0f, kSpoutY = -110.0f;
constexpr float kReferenceWidth = 460.0f, kReferenceHeight = 640.0f;

}  // namespace

Watering::Watering(NormalChara* target, Action callback) : CharaOperate(target, std::move(callback)) {}

Watering* Watering::Create(NormalChara* target, Action callback) {
    auto* mode = static_cast<Watering*>(Start(std::shared_ptr<Watering>(new Watering(target, std::move(callback))), target));
    mode->Setup(target);
    return mode;
}

void Watering::Setup(NormalChara* target) {
    SaveDataManager& save = *SaveDataManager::Instance();
    // The popup is offered only while its progress flag is unset; the same flag is handed on with
    // the text.
    if (!save.IsProgressFlag(GuidanceFlag)) MenuHooks::openGuidancePopup(kGuidanceText, GuidanceFlag);
    // The game clock against the last save, both in UTC, as the ampoule does.
    if (TimeUtil::GetCurrentTime() <= save.GetLastSaveTime()) CareHooks::showRollbackDialog();
    CheckTutorial(TutorialFlag, TutorialIds::SprinklerTutorial());

    const ItemOds* tool = Sprinkler();
    engine::Camera* camera = CameraUtil::GetMainCamera();
    // The can grows with the camera's view: an orthographic size of twice CanScaleBase gives 2.
    // Without a camera the scale is 1.
    scale_ = camera ? camera->orthographicSize() / CanScaleBase : 1.0f;
    // The whole stage is touched at the spout, can or not.
    const engine::Vector2 screen(static_cast<float>(engine::RenderDevice::screenWidth()),
                                 static_cast<float>(engine::RenderDevice::screenHeight()));
    TouchManager::Instance().touchOffset = TouchOffset(scale_, screen);

    engine::GameObject* can = Util::Instantiate(kEffectTemplate, nullptr);
    // Without a can the mode still runs: anime_ stays null, and the icon methods below return
    // early on that.
    if (!can) return;
    anime_ = can->GetComponent<AnimeController>();
    can->transform()->SetLocalScale(can->transform()->localScale() * scale_);
    engine::Vector3 at;
    if (target) at = target->transform()->position();
    can->transform()->SetPosition(at + engine::Vector3(0.0f, CanRise, 0.0f));
    // With no sprinkler row the grade falls back to 0, which selects the plain can.
    if (anime_) anime_->ChangeAnim(CanAnimation(tool ? tool->Grade() : 0));
}

const char* Watering::CanAnimation(int grade) {
    switch (grade) {
    case 1:
        return "じょうろ銀";
    case 2:
        return "じょうろ金";
    default:
        return "じょうろ";
    }
}

// The offset follows the real screen size on each axis: with scale 1 on a screen of 920 × 1280,
// twice the reference, it is (-140, -220) pixels.
engine::Vector2 Watering::TouchOffset(float scale, engine::Vector2 screen) {
    return {kSpoutX * scale * screen.x / kReferenceWidth, kSpoutY * scale * screen.y / kReferenceHeight};
}

const ItemOds* Watering::Sprinkler() {
    // The row is looked up once per mode, so a grade gained while watering shows only in the next
    // one. An empty result is not kept.
    if (sprinkler_) return sprinkler_;
    std::vector<const ItemOds*> tools;
    for (const ItemOds& row : ItemOds::Table()) {
        if (row.ItemType() == ItemOds::TypeSprinkler) tools.push_back(&row);
    }
    if (tools.empty()) return nullptr;
    // The owned count of the default can names the grade; a forged count
    // takes the nearest row.
    const int owned = SaveDataManager::Instance()->GetItemCount(tools.front()->ItemId());
    // At least one row exists here, so the clamp's upper bound is never below 0. With three rows,
    // a count of 0 picks the first, 2 the third, and 5 is held at the third.
    const int last = static_cast<int>(tools.size()) - 1;
    sprinkler_ = tools[static_cast<std::size_t>(std::clamp(owned, 0, last))];
    return sprinkler_;
}

void Watering::SetIconEnabled(bool enabled) {
    if (!anime_) return;
    engine::GameObject* can = anime_->gameObject();
    if (can->activeSelf() != enabled) can->SetActive(enabled);
}

void Watering::CheckIconPosition() {
    if (!anime_) return;
    engine::Vector3 hit;
    // If the finger points at no ground, the can stays where it was.
    if (!Util::TryHitScreenPointToGround(GameInput::GetPos(0), hit, false)) return;
    // With scale 2 the distance is (4, 12, 0), so a hit at (10, 20, 0) puts the can at (6, 8, 0).
    anime_->transform()->SetPosition(hit - kCanFromFinger * scale_);
}

void Watering::Finish() {
    // A second call must do nothing, or it could wipe a touch offset that a later mode has set.
    if (finished()) return;
    // Left in place, the offset would keep shifting touches on the stage after the can is gone.
    TouchManager::Instance().touchOffset = engine::Vector2::zero();
    CharaOperate::Finish();
    if (anime_) engine::Object::Destroy(anime_->gameObject());
}

}  // namespace LocalApplication
