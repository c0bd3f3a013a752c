/*
 * Moves a creature about the garden, seats it on fields and lets it eat. The Init variants seat it
 * directly, walk it in from the entry, or leave it wandering. While it has no field_,
 * WanderingLoop alternates walks and idles beside SearchEmptyFieldAsync, which looks for a place.
 * A trip to a field runs from MoveToField, through a jump if the creature is off the ground mesh,
 * to MoveToFieldCore, ArriveAtField and SeatOnField, all of which read field_, so it has to be set
 * first. Work that continues later holds a Ref to the creature and tests it, since the creature
 * may be destroyed in between.
 */
#include "game/creatures/NormalChara.h"

#include <algorithm>
#include <limits>

#include "engine/async/Delay.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/SoundManager.h"
#include "game/core/UtilRandom.h"
#include "game/creatures/CharaOperate.h"
#include "game/creatures/FavoriteSpace.h"
#include "game/creatures/Field.h"
#include "game/creatures/FieldBase.h"
#include "game/creatures/IFeedBox.h"
#include "game/creatures/PlanterField.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/creatures/hooks/CareHooks.h"
#include "game/creatures/walk/CharaMover.h"
#include "game/creatures/walk/VectorEquality.h"
#include "game/data/layouts/BackgroundItem.h"
#include "game/data/master/HedgehogOds.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/scenery/GardenBackground.h"
#include "game/garden/stage/HedgehogScene.h"

namespace LocalApplication {
namespace {

constexpr const char* kWalk = "歩く";
constexpr const char* kRun = "走る";
constexpr const char* kFound = "発見";
constexpr const char* kEat = "もぐもぐ";
constexpr const char* kDive = "潜る";
constexpr const char* kComeOut = "戻る";
constexpr const char* kEatSound = "se_mogu";
constexpr const char* kDiveSound = "se18_moguru";
constexpr const char* kComeOutSound = "se19_tobidasu";
constexpr const char* kBackgroundTag = "BackGround";
// Far beyond the point where every step walks, and far from overflowing.
constexpr int kMaxWalkPercent = 1'000'000;

// Without a sound manager the call is silent, so callers need no test.
void PlaySe(const char* name) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySe(name);
}

template <typename T>
T* BackgroundComponent() {
    // Null both when no object carries the tag and when the one found lacks the component asked
    // for.
    engine::GameObject* object = engine::GameObject::FindWithTag(kBackgroundTag);
    return object ? object->GetComponent<T>() : nullptr;
}

// The garden background, only while its navigation mesh is loaded.
GardenBackground* ValidGardenBackground() {
    GardenBackground* background = BackgroundComponent<GardenBackground>();
    return background && background->ValidNavMesh() ? background : nullptr;
}

// The nearest mesh point; without one within the radius, the query point
// on the ground, so the walk that follows finds no path and ends there.
engine::Vector3 SampleOrGround(engine::Vector3 source, float radius, int areaMask) {
    if (auto hit = CreatureServices::samplePosition(source, radius, areaMask)) return *hit;
    return {source.x, 0.f, source.z};
}

}  // namespace

int NormalChara::NextWalkPercent(int percent) {
    // Multiplies by one and a half, rounding halves to the even number: 3 gives 4.5 and so 4,
    // while 5 gives 7.5 and so 8. The wide type keeps the product from overflowing before the cap
    // applies; 0 stays 0.
    const long long thrice = static_cast<long long>(percent) * 3;
    long long next = thrice / 2;
    if (thrice % 2 != 0 && next % 2 != 0) ++next;
    return static_cast<int>(std::min<long long>(next, kMaxWalkPercent));
}

// ---- Creation

void NormalChara::Init(CharaHashPtr charaHash, FieldBase* field, bool isEntry) {
    InitChara(charaHash);
    // Without an id after InitChara there is no creature to place, so nothing further is touched.
    if (!charaId) return;
    SetField(field);
    SaveDataManager& save = *SaveDataManager::Instance();
    const bool own = save.IsMyHedgehog(charaHash);
    // The player's own creature walks in from the layout's entry point. Its feed is settled now,
    // but the flowers are set only after it has arrived and eaten.
    if (own && isEntry) {
        const auto item = GardenBackground::backgroundItem();
        transform()->SetParent(nullptr);
        transform()->SetPosition(item ? item->EntryPos() : engine::Vector3{});
        SetFeed();
        const engine::Ref<NormalChara> self(this);
        // The start is delayed by some frames, in which the creature can be destroyed; the Ref
        // notices that where a plain this would not.
        StartAfterFrames(self, [self] {
            if (self) self->MoveToFieldCore(false, self->EatOnArrival());
        }).Forget();
        return;
    }
    if (!field) return;
    SeatOnField();
    // Seated without a walk, so eating is settled on the spot with no time passed.
    if (own) FeedIfBare(engine::TimeSpan::Zero());
}

void NormalChara::Init(CharaHashPtr charaHash, FieldBase* field, engine::TimeSpan time) {
    InitChara(charaHash);
    if (!charaId) return;
    SetField(field);
    if (!field) return;
    SeatOnField();
    // Same seating as above, but the given time goes into the feeding; other players' creatures
    // are not fed here.
    if (SaveDataManager::Instance()->IsMyHedgehog(charaHash)) FeedIfBare(time);
}

void NormalChara::FeedIfBare(engine::TimeSpan time) {
    // Looks for variation data rather than an empty list, because entries may be dead refs or
    // carry no variation.
    const bool anyVariation = std::any_of(flowers.begin(), flowers.end(), [](const engine::Ref<CharaFlower>& flower) {
        return flower && flower->variationData;
    });
    // The favourite space's seed is never eaten on arrival.
    if (anyVariation || dynamic_cast<FavoriteSpace*>(field_.get())) return;
    // Feed first, then flowers, as in EatOnArrival, but with no eating animation between them.
    SetFeed(time);
    SetFlowers();
}

NormalChara::Action NormalChara::EatOnArrival() {
    // Builds the action run on arrival: eat, return to the waiting pose, then set the flowers. The
    // feed itself is not settled here; both callers do that with SetFeed beforehand.
    const engine::Ref<NormalChara> self(this);
    return [self] {
        if (!self) return;
        self->PlayMogumoguAnime([self] {
            if (!self) return;
            self->ChangeWait();
            self->SetFlowers();
        });
    };
}

void NormalChara::InitWandering(std::shared_ptr<Save::CharaHash> charaHash, engine::Vector3 pos) {
    InitChara(charaHash);
    if (!charaId) return;
    // The zero vector means no position was given, so a spot is drawn; if none is found the
    // creature stays where it was created.
    if (!(pos == engine::Vector3{})) {
        transform()->SetPosition(pos);
    } else {
        engine::Vector3 point;
        if (GetWanderingPos(point)) transform()->SetPosition(point);
    }
    // A room's wall has no garden mesh: the creature stays and only idles.
    Background* background = BackgroundComponent<Background>();
    if (background && background->ValidNavMesh()) {
        const engine::Ref<NormalChara> self(this);
        StartAfterFrames(self, [self] {
            if (self) self->StartWandering();
        }).Forget();
    }
}

engine::Task<void> NormalChara::StartAfterFrames(engine::Ref<NormalChara> self, Action action) {
    if (!self) co_return;
    // Destroying the creature cancels the delay through this token; the later test covers one that
    // goes just as the delay ends.
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(self.get());
    co_await engine::DelayFrame(StartDelayFrames, engine::FramePhase::Update, token);
    if (self) action();
}

// ---- Wandering

bool NormalChara::isWalking() const { return mover && mover->IsMove(); }

void NormalChara::SetWalkAnimation(bool run) {
    if (anime) anime->ChangeAnim(std::string(run ? kRun : kWalk));
}

void NormalChara::StartWandering() {
    WanderingLoop(engine::Ref<NormalChara>(this)).Forget();
    // The free visitor wanders like the others but does not look for a field to settle on.
    const auto visitor = SaveDataManager::freeChara ? SaveDataManager::freeChara() : nullptr;
    if (!(visitor && Save::CharaHash::Equals(visitor.get(), charaHash().get()))) SearchEmptyFieldAsync().Forget();
}

engine::Task<void> NormalChara::WanderingLoop(engine::Ref<NormalChara> self) {
    if (!self) co_return;
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(self.get());
    // True while the creature reacts or walks. When a walk ends it turns false, which wakes the
    // loop for the next move. An idle leaves it false, so the loop sleeps while WanderingIdle's
    // own callback keeps things going.
    auto busyOrWalking = [self]() { return self && (self->isReaction || self->isWalking()); };
    bool value = busyOrWalking();
    for (;;) {
        if (!self) co_return;
        if (!value) self->WanderingMove(FirstWalkPercent);
        // Having a field ends the loop for good; a creature that loses its field needs
        // StartWandering again, as OrganizePosition does.
        if (!self || self->field_) co_return;
        value = co_await engine::WaitUntilValueChanged(busyOrWalking, engine::FramePhase::Update, token);
    }
}

void NormalChara::WanderingMove(int percent) {
    const engine::Vector3 here = transform()->position();
    // A sampled point equal to the present one means the creature stands on the wandering area and
    // may choose freely.
    const auto sampled = CreatureServices::samplePosition(here, SampleRadius, WanderingAreaMask);
    if (sampled && VectorEquality::Approximately(*sampled, here)) {
        engine::Vector3 target;
        // The roll comes first, so no target is drawn when it fails. A failed roll, no target, or
        // a target equal to the present spot all lead to an idle.
        if (Util::RandomTrueByPercent(percent) && GetWanderingPos(target) &&
            !VectorEquality::Approximately(target, here)) {
            if (mover) {
                mover->SetEnabled(true);
                mover->SetMove(target);
            }
            SetWalkAnimation(false);
            return;
        }
        WanderingIdle(percent);
        return;
    }
    // Off the wandering area (goods were put on its spot): straight back on.
    const engine::Vector3 back = sampled ? *sampled : engine::Vector3{here.x, 0.f, here.z};
    if (mover) {
        mover->SetEnabled(true);
        mover->SetMoveForce(back);
    }
    SetWalkAnimation(false);
}

void NormalChara::WanderingIdle(int percent) {
    // The animation's end is what asks for the next move, so without an animator there is no idle
    // chain to start.
    if (!anime) return;
    const engine::Ref<NormalChara> self(this);
    // Each idle in a row makes a walk likelier: starting from 40, the next chances are 60, 90 and
    // 135.
    const int next = NextWalkPercent(percent);
    anime->ChangeAnim(GetWaitAnimation(), Util::RandomInt(1, 3), AnimeController::CallBack([self, next] {
        if (!self) return;
        if (!self->isReaction && !self->isWalking()) {
            self->WanderingMove(next);
        } else if (self->anime) {
            // The watcher of the wandering loop takes over from here.
            self->anime->ChangeAnim(self->anime->currentAnimName());
        }
    }));
}

bool NormalChara::GetWanderingPos(engine::Vector3& pos) {
    // Cleared first, so on failure the caller holds the zero vector. OrganizePosition uses the
    // point without looking at the result.
    pos = {};
    GardenBackground* background = ValidGardenBackground();
    if (!background) return false;
    const engine::Bounds ground = background->groundBounds;
    const engine::Vector3 e = bounds().extents;
    const engine::Vector3 s = baseScale;
    // Half the scaled width is kept free at both sides, but in depth the full scaled depth at the
    // far edge alone. Ground from -10 to 10 with extent 1 and scale 0.5 allows x from -9.5 to 9.5;
    // a far edge at 8 with the same extent and scale allows z up to 7.
    const float minX = ground.min().x + e.x * s.x;
    const float maxX = ground.max().x - e.x * s.x;
    const float minZ = ground.min().z;
    const float maxZ = ground.max().z - 2.f * e.z * s.z;
    // The ground's diagonal as search radius lets a draw that misses the area snap to it from far
    // away, so the result can lie well apart from the drawn point.
    const float radius = ground.size().magnitude();
    const float y = transform()->position().y;
    // A layout without a wandering area in reach would draw for ever.
    for (int i = 0; i < WanderingPosTries; ++i) {
        const float x = Util::RandomFloat(minX, maxX);
        const float z = Util::RandomFloat(minZ, maxZ);
        if (auto hit = CreatureServices::samplePosition({x, y, z}, radius, WanderingAreaMask)) {
            pos = *hit;
            return true;
        }
    }
    return false;
}

void NormalChara::CheckWanderingPos() {
    GardenBackground* background = ValidGardenBackground();
    if (!background) return;
    const float radius = background->groundBounds.size().magnitude();
    const engine::Vector3 here = transform()->position();
    bool moved = false;
    // Any walkable area will do here, unlike in wandering, so a creature is shifted only if it
    // stands off the mesh altogether.
    if (auto hit = CreatureServices::samplePosition(here, radius, AllAreas)) {
        if (!VectorEquality::Approximately(*hit, here)) {
            transform()->SetPosition(*hit);
            moved = true;
        }
    }
    // The target needs mending only for a walk in progress.
    if (!mover || !mover->enabled() || !mover->IsMove()) return;
    const engine::Vector3 target = mover->movePosition();
    if (auto hit = CreatureServices::samplePosition(target, radius, AllAreas)) {
        // The walk is ordered anew even for an unchanged target if the creature was shifted, as
        // its path began at the old spot.
        if (moved || !VectorEquality::Approximately(*hit, target)) mover->SetMove(*hit);
    }
}

// ---- Fields

void NormalChara::MoveToField(Field* field) {
    // Recorded before anything moves, because the walk and the arrival take their destination from
    // field_.
    SetField(field);
    // Stops the creature for the found animation; MoveToFieldCore enables the mover again.
    if (mover) mover->SetEnabled(false);
    Action arrival;
    // A bare creature has its feed settled now and eats on arrival; one with plants simply takes
    // its seat.
    if (!AnyPlant()) {
        SetFeed();
        arrival = EatOnArrival();
    }
    const engine::Ref<NormalChara> self(this);
    if (!anime) {
        MoveToFieldCore(false, std::move(arrival));
        return;
    }
    anime->ChangeAnim(std::string(kFound), 1, AnimeController::CallBack([self, arrival] {
        if (self) self->MoveToFieldCore(false, arrival);
    }));
}

void NormalChara::MoveToField(bool run, Action callback) {
    const engine::Vector3 here = transform()->position();
    // Sampled at height 0, so a creature sitting on something raised is measured by the ground
    // beneath it.
    const engine::Vector3 sampled = SampleOrGround({here.x, 0.f, here.z}, SampleRadius, AllAreas);
    // Both must hold: close enough to the ground, and over the mesh. Heights are flattened in the
    // comparison, so a mesh slightly above or below 0 still matches.
    const bool onMesh = std::abs(here.y) < GroundHeight &&
                        VectorEquality::Approximately({here.x, 0.f, here.z}, {sampled.x, 0.f, sampled.z});
    if (onMesh) {
        MoveToFieldCore(run, std::move(callback));
        return;
    }
    JumpAsync(sampled, run, std::move(callback)).Forget();
}

engine::Task<void> NormalChara::JumpAsync(engine::Vector3 position, bool run, Action callback) {
    // Taken before the wait, since afterwards this may point to a destroyed creature.
    const engine::Ref<NormalChara> self(this);
    // Stays off through the jump and the walk that follows; the end of ArriveAtField turns it back
    // on.
    SetColliderEnabled(false);
    co_await Character::JumpAsync(position);
    if (self) self->MoveToFieldCore(run, std::move(callback));
}

void NormalChara::MoveToFieldCore(bool run, Action callback) {
    const float speed = odsData ? odsData->Speed() : 1.f;
    if (mover) {
        mover->SetEnabled(true);
        // Running doubles the kind's speed, so 1.5 becomes 3; without a kind row the base is 1.
        // ArriveAtField sets the plain speed again.
        mover->SetSpeed(run ? 2.f * speed : speed);
    }
    SetWalkAnimation(run);
    SetColliderEnabled(false);
    FieldBase* place = field_.get();
    // Without a field the creature's own position is the destination, so it settles about where it
    // is.
    const engine::Vector3 fieldPos = place ? place->fieldPosition() : transform()->position();
    // The walk goes to the ground below the field; a raised field's height is dealt with on
    // arrival.
    const engine::Vector3 target{fieldPos.x, 0.f, fieldPos.z};
    const engine::Vector3 sampled = SampleOrGround(target, SampleRadius, AllAreas);
    const engine::Ref<NormalChara> self(this);
    // Carries both the wanted and the reachable point along, since comparing them decides how the
    // creature gets onto the field.
    auto arrive = [self, target, sampled, callback] {
        if (self) self->ArriveAtField(target, sampled, callback);
    };
    if (mover) {
        mover->SetMove(sampled, CharaMover::Action(arrive));
    } else {
        // With no mover there is no walk, and arrival happens within this call.
        arrive();
    }
}

void NormalChara::ArriveAtField(engine::Vector3 target, engine::Vector3 sampled, Action callback) {
    if (mover) mover->SetSpeed(odsData ? odsData->Speed() : 1.f);
    FieldBase* place = field_.get();
    const engine::Vector3 fieldPos = place ? place->fieldPosition() : transform()->position();
    // Walking alone suffices only if the field lies at height 0 and the mesh reaches it. A planter
    // at height 0.5 fails the first test, a field two units beside the mesh the second.
    const bool onGround = std::abs(fieldPos.y) < 1e-5f &&
                          VectorEquality::Approximately(target, {sampled.x, 0.f, sampled.z});
    const engine::Ref<NormalChara> self(this);
    // The common ending of every path, run after seating. The callback comes last because it may
    // start the eating animation, which ChangeWait would otherwise replace.
    auto settle = [self, callback] {
        if (!self) return;
        self->ChangeWait();
        self->SetColliderEnabled(true);
        if (callback) callback();
    };
    if (onGround) {
        SeatOnField();
        settle();
        return;
    }
    // A raised field (a planter) or one beside the walkable ground: dive in
    // and come out at the field.
    PlaySe(kDiveSound);
    if (!anime) {
        SeatOnField();
        settle();
        return;
    }
    anime->ChangeAnim(std::string(kDive), 1, AnimeController::CallBack([self, settle] {
        if (!self) return;
        PlaySe(kComeOutSound);
        // The change of place falls between the dive and the coming out, so the jump to the field
        // is not seen as a slide.
        self->SeatOnField();
        if (!self->anime) {
            settle();
            return;
        }
        self->anime->ChangeAnim(std::string(kComeOut), 1, AnimeController::CallBack(settle));
    }));
}

void NormalChara::SeatOnField() {
    FieldBase* place = field_.get();
    if (!place) return;
    // Parent first: false keeps the local pose, which shifts the creature in the world, and the
    // position set next corrects that.
    transform()->SetParent(place->CharaParent(), false);
    transform()->SetPosition(place->fieldPosition());
}

engine::Task<void> NormalChara::SearchEmptyFieldAsync() {
    const engine::Ref<NormalChara> self(this);
    const engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    // The search has no purpose once the creature is gone, has a field, or has nothing left on its
    // back. It is asked again after the wait because all three can change meanwhile.
    auto stopped = [self] { return !self || self->field_ || !self->AnyPlant(); };
    for (;;) {
        if (stopped()) break;
        auto layout = [] { return HedgehogScene::isLayoutMode(); };
        co_await engine::WaitWhile(layout, engine::FramePhase::Update, token);
        if (stopped()) break;
        if (self->SearchEmptyField()) co_return;
        // After a failed search the next one waits until layout mode has been entered and, back at
        // the top, left again.
        auto entered = [] { return HedgehogScene::isLayoutMode(); };
        co_await engine::WaitUntil(entered, engine::FramePhase::Update, token);
    }
    // A lost creature with nothing left on its back leaves rather than
    // holding a slot for good.
    if (self && !self->field_ && !self->AnyPlant() && !self->isLeaving_ &&
        SaveDataManager::Instance()->IsLostChara(self->charaHash())) {
        // Raised before the steps that follow, so a departure already under way is not begun
        // twice.
        self->isLeaving_ = true;
        self->SetEmptyField();
        self->ReturnBack();
    }
}

bool NormalChara::SearchEmptyField() {
    Field* empty = GetEmptyField();
    // The field must accept the creature before field_ is set; a refusal counts as a failed search
    // and leaves the creature wandering.
    if (!empty || !empty->CharaTakeDown(this)) return false;
    SetField(empty);
    if (mover) mover->SetEnabled(false);
    const engine::Ref<NormalChara> self(this);
    if (!anime) {
        MoveToFieldCore(false, nullptr);
        return true;
    }
    anime->ChangeAnim(std::string(kFound), 1, AnimeController::CallBack([self] {
        if (self) self->MoveToFieldCore(false, nullptr);
    }));
    return true;
}

Field* NormalChara::GetEmptyField() {
    SaveDataManager& save = *SaveDataManager::Instance();
    const engine::Vector3 here = transform()->position();
    Field* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(Field::kTag)) {
        for (Field* field : object->GetComponentsInChildren<Field>(true)) {
            if (!save.IsEmptyField(field->fieldId())) continue;
            // Squared straight-line distance gives the same order without a root. Of equally near
            // fields the first found stays, as the test is strict.
            const float distance = (field->transform()->position() - here).sqrMagnitude();
            if (distance < best) {
                best = distance;
                nearest = field;
            }
        }
    }
    return nearest;
}

void NormalChara::OrganizePosition(bool isExpandGarden) {
    // A wandering creature gets a freshly drawn spot; if none is found it lands at the origin.
    if (!field_) {
        if (mover) mover->Finish(true);
        engine::Vector3 point;
        GetWanderingPos(point);
        transform()->SetPosition(point);
        return;
    }
    if (!isExpandGarden && dynamic_cast<PlanterField*>(field_.get())) {
        // The planter went with the old style, and its field with it.
        field_ = nullptr;
        if (!AnyPlant()) {
            // With field_ cleared, fieldId() falls back on the save, so the slot has to be emptied
            // before the creature's record is removed.
            SetEmptyField();
            SaveDataManager::Instance()->RemoveCharaData(charaHash(), true);
            engine::Object::Destroy(gameObject());
            return;
        }
        // Detached from the planter, a creature with plants becomes a wanderer again. Its earlier
        // loop ended when it got the field, hence the new StartWandering.
        transform()->SetParent(nullptr);
        engine::Vector3 point;
        GetWanderingPos(point);
        transform()->SetPosition(point);
        if (mover) mover->Stop(true);
        StartWandering();
        if (flowers.empty()) SetFlowers();
        return;
    }
    if (mover) mover->Finish(true);
    // Seated anew because the field may have moved with the layout.
    SeatOnField();
    if (flowers.empty()) SetFlowers();
    if (!IsWaitAnimation()) ChangeWait();
}

void NormalChara::ReturnToField() {
    engine::Transform* parent = transform()->parent();
    IGoods* goods = parent ? parent->gameObject()->GetComponentInParent<IGoods>(true) : nullptr;
    // A field may itself be one of the goods; a creature sitting on one, or on nothing, has no
    // play to leave.
    if (!goods || dynamic_cast<FieldBase*>(goods)) return;
    // Keeps the world position, so the way back starts from where the creature sat, with a jump if
    // that is off the ground.
    transform()->SetParent(nullptr, true);
    goods->ChangeAnime(true);
    SaveDataManager::Instance()->RemovePlayingChara(goods->placeId(), charaHash(), true);
    SetColliderEnabled(false);
    MoveToField(true, nullptr);
}

void NormalChara::SetEmptyField() {
    // The save gives the favourite space's dishes back first (see
    // SaveDataManager::beforeFavoriteEmptied).
    SaveDataManager::Instance()->SetEmptyField(fieldId(), true);
    // The save is emptied before the field object lets go. field_ keeps its value here, so a
    // caller that needs it cleared has to do so itself.
    if (FieldBase* place = field_.get()) {
        place->RemoveChara();
        if (auto* field = dynamic_cast<Field*>(place)) field->CheckLostCharaAsync().Forget();
    }
}

void NormalChara::SetField(FieldBase* field) { field_ = field; }

int NormalChara::fieldId() const {
    // The live field wins; the save answers for a creature that has none at the moment.
    if (FieldBase* place = field_.get()) return place->fieldId();
    return SaveDataManager::Instance()->GetFieldId(charaHash());
}

// Goes by the list alone, so an entry with a dead ref still counts, unlike in FeedIfBare.
bool NormalChara::NoPlant() const { return flowers.empty(); }

IField* NormalChara::field() const { return field_.get(); }

// ---- Eating

void NormalChara::PlayMogumoguAnime(Action action) {
    // Keeps WanderingLoop from ordering moves during the meal; it is not lowered in this method.
    isReaction = true;
    MoguSound(engine::Ref<NormalChara>(this)).Forget();
    if (!anime) {
        // Without an animator the action runs at once, so the flowers still come.
        if (action) action();
        return;
    }
    anime->ChangeAnim(std::string(kEat), 1, AnimeController::CallBack([action] {
        if (action) action();
    }));
}

engine::Task<void> NormalChara::MoguSound(engine::Ref<NormalChara> self) {
    co_await engine::Delay(MoguSoundDelay);
    // The delay is not tied to the creature's life, so one destroyed meanwhile is caught here and
    // makes no sound.
    if (self) PlaySe(kEatSound);
}

void NormalChara::CreateDetail() { CareHooks::createDetail(gameObject()); }

void NormalChara::OnDestroy() {
    // Taken out of the running mode before the base class tears down, so the mode does not go on
    // caressing a destroyed creature.
    if (CharaOperate* operate = CharaOperate::operating()) operate->UnsetCaressingChara(this);
    Character::OnDestroy();
}

}  // namespace LocalApplication
