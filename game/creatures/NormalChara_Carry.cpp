// Carrying a creature in the carrying mode: it hangs below the finger, the
// place under it lights up, and where the finger lifts decides where it goes.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/ObjectWaits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Plane.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SortingGroup.h"
#include "game/core/CameraUtil.h"
#include "game/core/SoundId.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/core/UtilScreen.h"
#include "game/core/input/GameInput.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/FieldBase.h"
#include "game/creatures/Holding.h"
#include "game/creatures/NormalChara.h"
#include "game/creatures/Planter.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/data/layouts/RoomSettings.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/scenery/SceneryChoices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/ui/windows/DialogBuilder.h"

namespace LocalApplication {
namespace {

constexpr const char* kPanelTag = "UiPanel";
constexpr const char* kGiftFavoriteText =
    "プレゼントで受け取った\nぽめりんは\nおきにいりスペースに\nいどうできません";
constexpr const char* kReleaseText =
    "{0}を\n庭に解放してよろしいですか?\n※解放するとどこかに行ってしまいます\n植物が生えた状態で解放すると\n空いている土にいどうします";
// Above everything of the scene while carried.
constexpr int kCarriedOrder = 32767;
// The creature hangs below and a little beside the finger.
constexpr engine::Vector3 kHangOffset{0.08f, -1.25f, 0.0f};
constexpr float kFieldRayLength = 100.0f;
// A mask with the single bit of layer 9 set (1 << 9 = 512), so the ray in GetHitField passes over
// colliders on other layers.
constexpr int kFieldLayerMask = 1 << 9;
constexpr float kLandingRadiusBase = 10.0f;
constexpr float kLandingDepthLimit = 100.0f;

void PlaySe(std::string_view name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

// The drawing order a carried creature gives back when it is put down.
struct SortState {
    engine::Ref<engine::SortingGroup> group;
    int order = 0;
    // Does nothing when the creature has no sorting group or the group is already destroyed, so a
    // late dialog callback can still call it.
    void Restore() const {
        if (group) group->SetSortingOrder(order);
    }
};

engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::RenderDevice::screenWidth()),
            static_cast<float>(engine::RenderDevice::screenHeight())};
}

// The result is a multiplier for canvas lengths, so a missing canvas or a zero scale counts as 1,
// meaning unscaled.
float CanvasScaleY() {
    engine::GameObject* canvas = Util::GetMainCanvasObject(false);
    const float y = canvas ? canvas->transform()->localScale().y : 1.0f;
    return y == 0.0f ? 1.0f : y;
}

// Null when no object carries the panel tag; with several open, the last one in the search result
// is taken.
engine::GameObject* LastPanel() {
    const auto panels = engine::GameObject::FindGameObjectsWithTag(kPanelTag);
    return panels.empty() ? nullptr : panels.back();
}

}  // namespace

// In a room the spot comes from the settings of the current wall's family, wherever the finger
// was. Elsewhere it is the nearest walkable point the sampler finds, forced to height 0.
engine::Vector3 NormalChara::LandingTarget() const {
    if (HedgehogScene::isRoomScene()) {
        if (!Util::GetMain<HedgehogScene>()) return engine::Vector3::zero();
        return RoomSettings::instance().GetCharaPosition(SceneryChoices::Family(SceneryChoices::RoomWall()));
    }
    const engine::Vector3 at = transform()->position();
    const engine::Vector3 ground(at.x, 0.0f, at.z);
    // The search widens with depth but stays between 10 and 110: z = 30 gives 40, z = -5 gives 10,
    // z = 250 gives 110.
    const float radius = std::clamp(at.z, 0.0f, kLandingDepthLimit) + kLandingRadiusBase;
    std::optional<engine::Vector3> sampled;
    if (CreatureServices::samplePosition) sampled = CreatureServices::samplePosition(ground, radius, AllAreas);
    // No walkable point in reach: it lands where it was let go.
    if (!sampled) return ground;
    return {sampled->x, 0.0f, sampled->z};
}

// The end of a drop that gave the creature no new seat. Without a place it idles at target; in a
// favourite space it is put back on its seat, which overrides target; with any other place it
// walks home from target.
void NormalChara::FinishDrop(engine::Vector3 target) {
    SetColliderEnabled(true);
    transform()->SetPosition(target);
    FieldBase* place = fieldBase();
    if (!place) {
        ChangeWait();
    } else if (dynamic_cast<FavoriteSpace*>(place)) {
        transform()->SetParent(place->CharaParent(), true);
        transform()->SetPosition(place->fieldPosition());
        ChangeWait();
    } else {
        MoveToFieldCore(false, nullptr);
    }
}

// Runs one carry from pick-up to drop. The loop moves the creature while the button is down;
// afterwards the code tries the band, then the place below. Whatever leaves landing true ends in
// finish or in the release dialog. The drawing order changed here has to be given back on each
// path where the creature stays in the scene.
engine::Task<void> NormalChara::HoldingAsync(Holding* holding) {
    const engine::Ref<NormalChara> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The mode lives on while this flow runs, even if it ends meanwhile.
    const std::shared_ptr<CharaOperate> mode = CharaOperate::operatingShared();
    // Ends before anything is changed unless the given mode is still the one operating.
    if (!holding || mode.get() != holding) co_return;

    transform()->SetParent(nullptr, true);
    PlaySe(SoundId::se07_pick);
    if (anim()) anim()->ChangeAnim(FacingAnimation(Util::RandomTrue() ? "つままれ" : "わたわた"));
    SetColliderEnabled(false);

    const engine::Bounds body = bounds();
    const float height = body.size().y * baseScale.y;
    // A horizontal plane at the height of the scaled body; the finger's ray is cut with it to turn
    // a screen point into a world position.
    const engine::Plane plane(engine::Vector3::up(), engine::Vector3(0.0f, height, 0.0f));
    // The offset grows with the creature: a scaled body 2 wide and 2 high hangs 0.16 to the side
    // and 2.5 below the hit point.
    const engine::Vector3 offset =
        engine::Vector3::Scale(engine::Vector3::Scale(body.size(), baseScale), kHangOffset);
    SortState sort;
    sort.group = gameObject()->GetComponent<engine::SortingGroup>();
    if (sort.group) {
        sort.order = sort.group->sortingOrder();
        sort.group->SetSortingOrder(kCarriedOrder);
    }
    // Remembers the place last seen below, so the markers are told only when it changes, including
    // a change to or from null.
    FieldBase* currentField = nullptr;
    holding->Hold(this);

    engine::Vector2 finger = GameInput::GetPos(0);
    while (GameInput::IsButton(false)) {
        const engine::Vector2 screen = ScreenSize();
        finger = GameInput::GetPos(0);
        // Limits only the carrying position; finger itself stays raw for the band test after
        // release. With a height of 1000 and a lower limit of 0.1, y stays within 100 to 1000. The
        // max keeps the upper bound from dropping below the lower one, which std::clamp requires.
        const engine::Vector2 clamped(std::clamp(finger.x, 0.0f, screen.x),
                                      std::clamp(finger.y, screen.y * Holding::lowerLimit, std::max(screen.y * Holding::lowerLimit, screen.y)));
        engine::Vector3 hit;
        // When the ray misses the plane, the creature keeps its position from the previous frame.
        if (Util::TryHitScreenPoint(plane, clamped, hit, false)) transform()->SetPosition(hit + offset);
        if (!HedgehogScene::isRoomScene()) {
            FieldBase* under = nullptr;
            GetHitField(under);
            if (under != currentField) {
                if (holding->markers()) holding->SetOverlap(currentField, under);
                currentField = under;
            }
        }
        co_await engine::NextFrame(engine::FramePhase::Update, token);
    }

    // Let go: the band, a place, or the ground.
    const float moveArea = holding->moveArea();
    holding->EndHold();
    HedgehogScene* scene = Util::GetMain<HedgehogScene>();
    bool landing = true;
    // The band lies along the top edge. With a screen height of 1000, a moveArea of 200 and a
    // canvas scale of 1.5 it takes up 300, so a finger above 700 is inside and one at exactly 700
    // is not. A NaN moveArea means there is no band.
    if (!std::isnan(moveArea) && ScreenSize().y - moveArea * CanvasScaleY() - finger.y < 0.0f) {
        PlaySe(SoundId::se06_popup);
        if (scene) scene->MoveCharacter(this);
    } else if (FieldBase* hit = nullptr; GetHitField(hit)) {
        // Back on its own place: it is reseated directly, without going through Replanting, and
        // nothing is taken down or removed.
        if (hit == fieldBase()) {
            sort.Restore();
            transform()->SetParent(hit->CharaParent(), true);
            transform()->SetPosition(hit->fieldPosition());
            SetColliderEnabled(true);
            if (mover) mover->SetEnabled(true);
            ChangeWait();
            landing = false;
        } else if (dynamic_cast<FavoriteSpace*>(hit) && !isMyHedgehog()) {
            // Landing stays true here, so the refused creature still goes through the landing
            // steps below.
            auto dialog = std::make_shared<DialogBuilder>(DialogType::Ok);
            dialog->SetText(kGiftFavoriteText, true);
            dialog->Show();
        } else if (Replanting(hit)) {
            sort.Restore();
            if (dynamic_cast<FavoriteSpace*>(hit)) Character::SetDirection(false);
            PlaySe(SoundId::se06_popup);
            landing = false;
        }
    }
    if (!landing) co_return;

    const engine::Vector3 target = LandingTarget();
    // Captures copies, because dialog callbacks may call it after this coroutine has ended and its
    // locals are gone. The self check covers a creature destroyed in the meantime.
    auto finish = [self, sort, target] {
        if (!self) return;
        sort.Restore();
        self->FinishDrop(target);
    };
    if (engine::GameObject* panel = LastPanel()) {
        // The creature stays where it was let go until the open panel is gone, and lands only
        // then.
        co_await engine::WaitUntilDestroy(panel, token);
        finish();
        co_return;
    }
    // Replanting refuses a creature without plants, so one dropped away from its favourite space
    // arrives here and the player is asked about releasing it.
    if (NoPlant() && dynamic_cast<FavoriteSpace*>(fieldBase())) {
        // Shared by both callbacks: once YES has run, the destroy callback must not land a
        // creature that is leaving. Closing the dialog in another way leaves it false, and finish
        // seats the creature in its favourite space again.
        auto released = std::make_shared<bool>(false);
        auto dialog = std::make_shared<DialogBuilder>(DialogType::YesNo);
        dialog->SetText(kReleaseText, true);
        if (auto name = SaveDataManager::Instance()->GetCharaName(charaHash())) dialog->AddTextArg(name);
        dialog->SetButtonListener(DialogBuilder::YES, [self, sort, target, released] {
            if (!self) return;
            *released = true;
            sort.Restore();
            // Gone for good: the place is emptied and the plants' records go.
            self->SetEmptyField();
            SaveDataManager& save = *SaveDataManager::Instance();
            for (const auto& flower : self->flowers) {
                if (!flower) continue;
                save.RemoveFlower(self->charaHash(), flower->holeId, true);
                engine::Object::Destroy(flower->gameObject());
            }
            self->flowers.clear();
            self->transform()->SetParent(nullptr, true);
            self->transform()->SetPosition(target);
            self->ReturnBack();
        });
        dialog->SetOnDestroy([finish, released] {
            if (!*released) finish();
        });
        dialog->Show();
        co_return;
    }
    finish();
}

// Casts a ray from the camera through the creature's screen point, not the finger's. hitField is
// cleared first, so it is null whenever the result is false.
bool NormalChara::GetHitField(FieldBase*& hitField) {
    hitField = nullptr;
    engine::Camera* camera = CameraUtil::GetMainCamera();
    if (!camera) return false;
    const engine::Vector3 centre = engine::Vector3::Scale(bounds().center, transform()->lossyScale()) * 0.5f;
    const engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position() + centre);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, kFieldRayLength, kFieldLayerMask) ||
        !hit.collider) {
        return false;
    }
    engine::GameObject* object = hit.collider->gameObject();
    // A planter is asked which of its fields is meant and may answer null; any other object has to
    // carry the field itself.
    if (auto* planter = object->GetComponent<Planter>()) hitField = planter->GetHitField();
    else hitField = object->GetComponent<FieldBase>();
    return hitField != nullptr;
}

// True means the new place has accepted the creature, but the seating follows later in the frame;
// until then fieldBase() still returns the old place.
bool NormalChara::Replanting(FieldBase* newField) {
    // A creature without plants only goes back to its own place or is released.
    if (!newField || NoPlant()) return false;
    if (dynamic_cast<FavoriteSpace*>(newField) && !isMyHedgehog()) return false;
    // Has to come before the old place is cleared: if the new one refuses, the creature still has
    // its old place.
    if (!newField->CharaTakeDown(this)) return false;
    if (FieldBase* old = fieldBase()) old->RemoveChara();
    // Takes its values as parameters instead of captures: parameters are copied into the
    // coroutine's frame, while captures would die with this lambda when Replanting returns.
    auto seat = [](engine::Ref<NormalChara> self, engine::Ref<FieldBase> place) -> engine::Task<void> {
        co_await engine::Yield(engine::FramePhase::PostLateUpdate);
        // Either one may have been destroyed during the wait.
        if (!self || !place) co_return;
        self->SetField(place.get());
        self->transform()->SetParent(place->CharaParent(), true);
        self->transform()->SetPosition(place->fieldPosition());
        self->SetColliderEnabled(true);
        if (self->mover) self->mover->SetEnabled(false);
        self->ChangeWait();
    };
    seat(engine::Ref<NormalChara>(this), engine::Ref<FieldBase>(newField)).Forget();
    return true;
}

}  // namespace LocalApplication
