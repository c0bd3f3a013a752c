/*
 * Runs a creature from its set-up to its departure. InitChara builds the body, starts the first
 * idle animation, adds the flowers and launches a flow that later fits the touch box and picks the
 * first facing. SetDirection keeps scale, touch box and flower order in step with the facing. The
 * flows that wait are static and hold a Ref, which they check again after a wait because the
 * creature may be destroyed meanwhile. ReturnBack removes the record and sends the creature
 * walking out.
 */
#include "game/creatures/body/Character.h"

#include <algorithm>
#include <optional>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/core/ILocalizable.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/creatures/walk/JumpArc.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/scenery/GardenBackground.h"

namespace LocalApplication {

namespace {

// Made on first use and shared by every scene; each live own creature's
// kind is in it.
std::optional<std::set<int>>& FieldCharacterSet() {
    static std::optional<std::set<int>> kinds;
    return kinds;
}

// Negating x and z together equals a half turn about the y axis, so the body faces the other way
// without its triangles turning inside out.
engine::Vector3 Mirrored(engine::Vector3 v) { return {-v.x, v.y, -v.z}; }

}  // namespace

const std::set<int>* Character::FieldCharacters() {
    const auto& kinds = FieldCharacterSet();
    return kinds ? &*kinds : nullptr;
}

void Character::InitChara(CharaHashPtr charaHash) {
    hash = std::move(charaHash);
    InstantiateChara();
    // Without an id after the build nothing is started: no animation, no flowers and no
    // first-frame flow.
    if (!charaId) return;
    if (charaId->isMine && odsData) {
        auto& kinds = FieldCharacterSet();
        if (!kinds) kinds.emplace();
        kinds->insert(odsData->Id());
    }
    const std::string animName = GetWaitAnimation();
    PlayFirstWait(animName);
    if (mover && odsData) mover->SetSpeed(odsData->Speed());
    SetFlowers();
    gameObject()->SetName(CharaName());
    mesh = GetComponentInChildren<engine::MeshFilter>(true);
    FirstFrameFlow(engine::Ref<Character>(this), animName).Forget();
}

void Character::PlayFirstWait(const std::string& animName) {
    if (!anime) return;
    engine::Ref<Character> self(this);
    // After two plays the callback hands over to ChangeWait. It captures a Ref instead of the bare
    // pointer, so a call that comes after the creature is destroyed does nothing.
    anime->ChangeAnim(animName, FirstWaitPlays, true, AnimeController::CallBack([self] {
                          if (self) self->ChangeWait();
                      }));
}

engine::Task<void> Character::FirstFrameFlow(engine::Ref<Character> self, std::string animName) {
    engine::Task<void> wait = engine::NextFrame(engine::FramePhase::PostLateUpdate,
                                                engine::GetCancellationTokenOnDestroy(self.get()));
    co_await wait;
    if (!self) co_return;
    self->FitCollider();
    // Only a creature standing on its own field in the garden may start
    // out facing right.
    const bool onField = self->transform()->parent() == nullptr &&
                         SaveDataManager::Instance()->IsCharaField(self->hash);
    if (onField && Util::RandomTrue()) {
        self->SetDirection(true);
        // The right-facing twin of the same idle starts its two plays afresh. If the body has no
        // such twin, the animation already running goes on, mirrored by the scale.
        const std::string twin = animName + RightSuffix;
        if (self->HasAnimation(twin)) self->PlayFirstWait(twin);
    } else {
        self->SetDirection(false);
    }
}

void Character::FitCollider() {
    const engine::Bounds b = bounds();
    // Stored in its left-facing form even without a collider, because SetDirection mirrors this
    // value on later turns. A body 2 wide and 3 high gives (2, 3, 0.25), and the collider gets
    // (-2, 3, -0.25) when facing right.
    colliderSize = {b.size().x, b.size().y, ColliderDepth};
    if (!collider) return;
    // A right-facing box keeps negative sizes; the collider counts them by
    // their absolute value.
    collider->SetSize(isRight ? Mirrored(colliderSize) : colliderSize);
    collider->SetCenter(b.center);
}

void Character::SetFlowers() {
    if (!flowers.empty() || !hash) return;
    // A layout id the table does not have gives no holes: nothing shows,
    // and the records stay as they are.
    if (!positions) return;
    // A copy: loading a flower may write its record back.
    const SaveDataManager::FlowerMap records = SaveDataManager::Instance()->GetCharaFlowers(hash);
    for (const auto& [holeId, record] : records) {
        // A record for a hole that this layout lacks gets no object, and its data is left alone.
        if (!positions->Has(holeId)) continue;
        if (CharaFlower* flower = InstantiateFlower<CharaFlower>()) flower->SetData(holeId, record);
    }
}

engine::Bounds Character::rendererBounds() const {
    const auto* renderer = GetComponentInChildren<engine::Renderer>(true);
    return renderer ? renderer->bounds() : engine::Bounds(transform()->position(), engine::Vector3::zero());
}

void Character::SetDirection(bool right) {
    if (isRight == right) return;
    isRight = right;
    // Both values are derived from the stored left-facing ones and not from the current ones, so
    // repeated turns cannot add up or cancel out.
    transform()->SetLocalScale(right ? Mirrored(baseScale) : baseScale);
    if (collider) collider->SetSize(right ? Mirrored(colliderSize) : colliderSize);
    for (const engine::Ref<CharaFlower>& flower : flowers) {
        if (flower) flower->SetOrder(isRight);
    }
}

bool Character::colliderEnabled() const { return collider != nullptr && collider->enabled(); }

void Character::SetColliderEnabled(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

engine::Bounds Character::bounds() const {
    if (!mesh || !mesh->mesh()) return {};
    return mesh->mesh()->bounds();
}

// Someone else's creature, or an own one without master data, falls under the free album id.
int Character::AlbumId() const { return isMyHedgehog() && odsData ? odsData->Id() : FreeAlbumId; }

std::string Character::CharaName() const {
    if (!hash) return {};
    const std::shared_ptr<ILocalizable> name = SaveDataManager::Instance()->GetCharaName(hash);
    return name ? name->text() : std::string();
}

bool Character::fullBllom() const {
    if (!hash || !SaveDataManager::Instance()->GetEmptyHoles(hash).empty()) return false;
    // A growing or withered flower fills its hole but fails here. Refs to destroyed flowers are
    // passed over, and with no flower objects at all the answer is true once the save reports no
    // empty hole.
    return std::all_of(flowers.begin(), flowers.end(), [](const engine::Ref<CharaFlower>& flower) {
        return !flower || flower->flowerState() == FlowerState::Flower;
    });
}

engine::Task<void> Character::JumpAsync(engine::Vector3 position) { return JumpFlow(engine::Ref<Character>(this), position); }

engine::Task<void> Character::JumpFlow(engine::Ref<Character> self, engine::Vector3 target) {
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(self.get());
    if (self->anime) self->anime->ChangeAnim(WalkAnimation);
    const engine::Vector3 start = self->transform()->position();
    // A jump straight up or down, with equal x, faces left.
    self->SetDirection(start.x < target.x);
    const BezierCurve curve = JumpArc::Curve(start, target);
    const float controlHeight = JumpArc::ControlPoint(start, target).y;
    // A jump upwards has no arc: the creature is put on the target at once.
    const float duration = JumpArc::Duration(controlHeight);
    SoundManager::Instance()->PlaySe(JumpSound);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        // The fraction starts at 0 and stays below 1: with a duration of 0.5 and frames of 0.2 the
        // creature is drawn at 0, 0.4 and 0.8. The exact end point is set after the loop.
        self->transform()->SetPosition(curve.Get3(elapsed / duration));
        engine::Task<void> frame = engine::NextFrame(engine::FramePhase::Update, token);
        co_await frame;
        if (!self) co_return;
        elapsed += engine::Time::deltaTime();
    }
    self->transform()->SetPosition(target);
    // A control height of exactly 10 does not pause. Above it the animation stops for 0.08 seconds
    // of scaled time and walking then resumes; lower jumps keep the walk running throughout.
    if (controlHeight > LandingPauseHeight) {
        if (self->anime) self->anime->StopAnim(false);
        engine::Task<void> pause = engine::Delay(LandingPauseSeconds, engine::DelayType::Scaled,
                                                 engine::FramePhase::Update, token);
        co_await pause;
        if (self && self->anime) self->anime->ChangeAnim(WalkAnimation);
    }
}

void Character::ReturnBack() {
    // Detaching with the world position kept leaves the creature where it stands, but no longer
    // tied to the object it was under.
    transform()->SetParent(nullptr, true);
    if (mover) mover->SetEnabled(true);
    if (anime) anime->ChangeAnim(WalkAnimation);
    // The record goes before the walk begins, so the creature is already gone from the save if the
    // walk never finishes.
    if (hash) SaveDataManager::Instance()->RemoveCharaData(hash, true);
    const std::shared_ptr<const BackgroundItem> layout = GardenBackground::backgroundItem();
    // The walker may call back after the object has been destroyed some other way, so the callback
    // holds a Ref and checks it.
    engine::Ref<engine::GameObject> self(engine::Behaviour::gameObject());
    auto leave = [self] {
        if (self) engine::Object::Destroy(self.get());
    };
    // Without a walker or a garden layout there is nowhere to walk: it goes at once.
    if (!mover || !layout) {
        leave();
        return;
    }
    mover->SetMove(layout->EntryPos(), CharaMover::AllAreas, CharaMover::Action(leave));
}

void Character::OnDestroy() {
    auto& kinds = FieldCharacterSet();
    if (kinds && odsData) kinds->erase(odsData->Id());
    // The base class's clean-up comes last, after the kind has been read from the master data.
    CharacterBase::OnDestroy();
}

}  // namespace LocalApplication
