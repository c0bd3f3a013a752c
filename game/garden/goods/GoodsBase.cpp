/*
 * Gives a goods object its place, size, pictures and answer to a tap. SetPlace stores the row, the
 * place id and the place type, and turns and grounds the object. Start then loads one figure per
 * layer from that row, so a row that is not stored by then leaves both layers hidden. ChangePlace
 * moves the goods later and picks animations again when the place type differs. The bounds are
 * filled by whichever of SetGround and Start comes first, and center and SetCenter read them. A
 * tap is held off by touchSound_ and animeChangeFlags_ until its sound and animations have ended.
 */
#include "game/garden/goods/GoodsBase.h"

#include <cctype>
#include <cmath>

#include "engine/anim/AnimPlayer.h"
#include "engine/async/DestroyCancellation.h"
#include "engine/async/FrameWaits.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "game/core/AssetBundleId.h"
#include "game/core/ResourceManager.h"
#include "game/core/UtilRandom.h"
#include "game/core/UtilScene.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/GoodsAnimeChoice.h"
#include "game/garden/goods/GoodsHooks.h"
#include "game/garden/goods/IGoodsPlace.h"
#include "game/garden/services/CreatureServices.h"
#include "game/garden/services/PhotoServices.h"
#include "game/garden/stage/HedgehogScene.h"
#include "game/garden/stage/StageSceneParts.h"

namespace LocalApplication {

namespace {

constexpr float kColliderDepth = 0.1f;

// A scale of 0.5 gives 2, so the product is 1 again; a zero scale gives 1 instead of dividing by
// zero.
float Inverse(float scale) { return scale != 0.0f ? 1.0f / scale : 1.0f; }

engine::Vector3 Scaled(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Marks bounds that were not computed yet. The extents are tested too, because goods off the floor
// have a zero centre even after SetSizes.
bool AllZero(const engine::Bounds& b) {
    return b.center == engine::Vector3::zero() && b.extents == engine::Vector3::zero();
}

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// LoadLayer deactivates a layer without a figure, so this test is what keeps later animation
// changes away from it.
bool LayerLive(const AnimeController* layer) { return layer && layer->isActiveAndEnabled(); }

}  // namespace

engine::Transform* GoodsBase::CharaParent() const {
    if (charaParent_) return charaParent_.get();
    engine::GameObject* go = engine::GameObject::Create("CharaParent", transform());
    engine::Transform* t = go->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    // The scale is read once, when the child is made. A goods scaled to 0.5 in the world gets a
    // child scaled to 2; a later change of the goods' scale is not followed.
    const engine::Vector3 scale = transform()->lossyScale();
    t->SetLocalScale({Inverse(scale.x), Inverse(scale.y), Inverse(scale.z)});
    charaParent_ = t;
    return t;
}

LocalApplication::Season GoodsBase::Season() const {
    return goodsData_ ? goodsData_->Season() : LocalApplication::Season::AllYear;
}

bool GoodsBase::canMove() const { return !HasChara(); }

bool GoodsBase::HasChara() const {
    for (const ICharacter* chara : gameObject()->GetComponentsInChildren<ICharacter>(true)) {
        if (chara) return true;
    }
    return false;
}

bool GoodsBase::colliderEnabled() const { return collider && collider->enabled(); }

void GoodsBase::SetColliderEnabled(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}

engine::Vector3 GoodsBase::position() const { return transform()->position(); }

void GoodsBase::SetPosition(engine::Vector3 position) { transform()->SetPosition(position); }

engine::Vector3 GoodsBase::center() const { return position() + b_.center; }

// The inverse of center(): the offset is taken off again, so floor goods, whose centre lies above
// their position, land with their middle on the given point.
void GoodsBase::SetCenter(engine::Vector3 center) { SetPosition(center - b_.center); }

// Does not move the goods, unlike ChangePlace. A null place stores id -1 and keeps the draw order.
// The row is kept as a plain pointer, so it must outlive the goods.
void GoodsBase::SetPlace(IGoodsPlace* place, const IGoodsOds* data, PlaceType placeType) {
    placeId_ = place ? place->placeId() : -1;
    if (sorting && place) sorting->SetSortingOrder(place->SortingOrder());
    goodsData_ = data;
    placeType_ = placeType;
    // Flat pictures face the tilted stage camera, as the creatures do.
    transform()->SetRotation(engine::Quaternion::Euler({StageSceneParts::kCameraTilt, 0.0f, 0.0f}));
    // Has to follow the rotation, which turns the bounds' centre, and precede the carving test,
    // whose value it sets.
    SetGround();
    if (obstacle && obstacle->carving()) CheckWanderingCharasAsync().Forget();
}

void GoodsBase::ChangePlace(IGoodsPlace* place, PlaceType placeType) {
    if (!place) return;
    placeId_ = place->placeId();
    if (goodsData_) SetPosition(place->GetPosition(goodsData_->Size()));
    if (sorting) sorting->SetSortingOrder(place->SortingOrder());
    // The new type must be stored before the calls below, since the animation choice and the
    // grounding both read placeType_. Within the same type the goods keep their animation.
    if (!(placeType == placeType_)) {
        placeType_ = placeType;
        ChangeLayerAnime(front.get(), std::nullopt, false);
        ChangeLayerAnime(back.get(), std::nullopt, false);
        SetGround();
    }
    // Checked even when the type stays the same, because the obstacle has moved with the goods.
    if (obstacle && obstacle->carving()) CheckWanderingCharasAsync().Forget();
}

void GoodsBase::ChangeAnime(bool forceChange) {
    ChangeLayerAnime(front.get(), std::nullopt, forceChange);
    ChangeLayerAnime(back.get(), std::nullopt, forceChange);
}

void GoodsBase::ChangeAnime(const std::string& charaAnime) {
    ChangeLayerAnime(front.get(), charaAnime, true);
    ChangeLayerAnime(back.get(), charaAnime, true);
}

// The save is cleared by placeId_, so this comes before the destruction, where OnDestroy resets
// the id to -1. Without a save the object is still destroyed.
void GoodsBase::Remove() {
    if (SaveDataManager* save = SaveDataManager::Instance()) {
        save->RemovePlayingCharas(placeId_, true);
        save->RemovePlaceGoods(placeId_, true);
    }
    engine::Object::Destroy(gameObject());
}

void GoodsBase::OnShortTouch() {
    if (HedgehogScene::isLayoutMode() || GoodsHooks::CharaSelecting()) return;
    if (PhotoServices::isPhotoModeOpen && PhotoServices::isPhotoModeOpen()) return;
    // One answer at a time: a new tap is dropped while the last sound plays or either layer still
    // has its flag bit set. With both layers running the flags are 3; when the back ends they are
    // 2, and taps stay refused until the front clears them to 0.
    if (touchSound_ || animeChangeFlags_ != 0 || !goodsData_) return;
    if (!goodsData_->TouchSe().empty()) {
        if (SoundManager* sound = SoundManager::Instance()) {
            touchSound_ = sound->PlaySe(goodsData_->TouchSe());
            if (touchSound_) WaitTouchSoundAsync().Forget();
        }
    }
    if (!goodsData_->TouchAnime().empty()) {
        PlayTouchAnime(back.get(), kBackTouchFlag);
        PlayTouchAnime(front.get(), kFrontTouchFlag);
    }
}

engine::Task<void> GoodsBase::WaitTouchSoundAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    const engine::Ref<GoodsBase> self(this);
    // Asked again each Update phase. It goes through the Ref rather than this, so a goods
    // destroyed meanwhile ends the wait, as does a missing sound manager.
    auto stopped = [self] {
        SoundManager* sound = SoundManager::Instance();
        return !self || !sound || !sound->IsPlayingSe(self->touchSound_);
    };
    co_await engine::WaitUntil(stopped, engine::FramePhase::Update, token);
    touchSound_ = nullptr;
}

// Looks for a variant named after the animation now playing, with the suffix mark and the row's
// touch animation added. The number of the playing animation is remembered, so the callback can
// return to it when the one-shot ends; a negative number means there is none to return to.
void GoodsBase::PlayTouchAnime(AnimeController* layer, int flag) {
    if (!LayerLive(layer) || !goodsData_) return;
    const int playing = layer->currentAnim();
    const std::string oneShot =
        layer->currentAnimName() + GoodsAnimeChoice::kSuffixMark + goodsData_->TouchAnime();
    // A figure without the one-shot variant simply keeps looping.
    if (!layer->isHaveAnime(oneShot)) {
        animeChangeFlags_ &= ~flag;
        return;
    }
    // Set before the change starts, so that a callback running inside ChangeAnim would still clear
    // the bit last.
    animeChangeFlags_ |= flag;
    // The callback may come after the goods or the layer is gone, so it holds both through Refs
    // and tests each one.
    const engine::Ref<GoodsBase> self(this);
    const engine::Ref<AnimeController> target(layer);
    const bool started = layer->ChangeAnim(oneShot, 1, AnimeController::CallBack([self, target, playing, flag] {
        if (target && playing >= 0) target->ChangeAnim(playing, false);
        if (self) self->animeChangeFlags_ &= ~flag;
    }));
    // A change that did not start must not leave the bit set, or every later tap would be refused.
    if (!started) animeChangeFlags_ &= ~flag;
}

// Gathers the place type, the creatures present and the row's own animation, lets GoodsAnimeChoice
// narrow the layer's names, and picks one of the results at random. No candidates means the
// current animation goes on.
void GoodsBase::ChangeLayerAnime(AnimeController* layer, const std::optional<std::string>& charaAnime,
                                 bool forceChange) {
    if (!LayerLive(layer) || !goodsData_) return;
    GoodsAnimeChoice choice;
    choice.placeName = placeType_.ToString();
    choice.hasChara = HasChara();
    choice.goodsAnime = goodsData_->GetGoodsAnime(placeType_).value_or("");
    choice.charaAnime = charaAnime;
    choice.forceChange = forceChange;
    choice.current = layer->currentAnimName();
    const std::vector<std::string> candidates = choice.Candidates(layer->AnimeNames());
    if (candidates.empty()) return;
    layer->ChangeAnim(Util::RandomChoice(candidates), false);
}

void GoodsBase::LoadLayer(AnimeController* layer) {
    if (!layer) return;
    engine::GameObject* layerObject = layer->gameObject();
    engine::GameObject* figure = nullptr;
    if (goodsData_) {
        const std::string name =
            "goods_" + std::to_string(goodsData_->AnimeId()) + "_" + Lower(layerObject->name());
        figure = Util::Instantiate(name, layer->transform());
    }
    if (!figure) {
        layerObject->SetActive(false);
        return;
    }
    // The figure is already below the layer at this point, and the choice that follows reads the
    // layer's animation names. A figure exists only with a row, so goodsData_ can be used without
    // a test from here on.
    layer->Init();
    ChangeLayerAnime(layer, std::nullopt, false);
    if (auto texture = ResourceManager::GetTexture(AssetBundleId::GoodsTexture, goodsData_->textureName()))
        layer->ChangeTex(0, texture);
}

void GoodsBase::Start() {
    Init();
    LoadLayer(back.get());
    LoadLayer(front.get());
    // Covers goods that never went through SetPlace; otherwise a second run would reset the centre
    // SetGround has raised.
    if (AllZero(b_)) SetSizes();
}

void GoodsBase::OnDestroy() { placeId_ = -1; }

// The collider takes canvas pixels and the bounds the same size in world units: a tall goods of
// 300 at a world scale of 0.01 is 3 high. The centre goes back to zero, so floor goods need
// SetGround afterwards.
void GoodsBase::SetSizes() {
    const GoodsSize size = goodsData_ ? goodsData_->Size() : GoodsSize{};
    const float width = size.IsWide() ? kWideWidth : kNarrowWidth;
    const float height = size.IsTall() ? kTallHeight : kLowHeight;
    if (obstacle) obstacle->SetSize({width, kObstacleHeight, kObstacleDepth});
    const engine::Vector3 colliderSize{width, height, kColliderDepth};
    if (collider) collider->SetSize(colliderSize);
    b_ = engine::Bounds(engine::Vector3::zero(), Scaled(colliderSize, transform()->lossyScale()));
}

void GoodsBase::SetGround() {
    if (AllZero(b_)) SetSizes();
    const bool ground = placeType_.IsGround();
    if (obstacle) obstacle->SetCarving(ground);
    if (ground) {
        // Lifting the box by half its height puts its lower edge on the position: 300 high gives a
        // centre at 150. The collider's centre is local and turns with the object, while the
        // bounds' centre must be turned by hand.
        if (collider) collider->SetCenter({0.0f, collider->size().y * 0.5f, 0.0f});
        // The bounds are world sized; their middle rises along the goods' own up.
        b_.center = transform()->rotation() * engine::Vector3(0.0f, b_.extents.y, 0.0f);
    } else {
        if (collider) collider->SetCenter(engine::Vector3::zero());
        b_.center = engine::Vector3::zero();
    }
}

engine::Task<void> GoodsBase::CheckWanderingCharasAsync() {
    engine::CancellationToken token = engine::GetCancellationTokenOnDestroy(this);
    co_await engine::NextFrame(engine::FramePhase::Update, token);
    for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag(kCharaTag)) {
        INormalChara* chara = go ? go->GetComponent<INormalChara>() : nullptr;
        // Creatures that have a field are left alone.
        if (chara && !chara->field()) chara->CheckWanderingPos();
    }
}

std::optional<engine::Vector3> GoodsBase::SeatPosition(int seat) const {
    const engine::AnimPlayer* root = gameObject()->GetComponentInChildren<engine::AnimPlayer>();
    // Child 0 is not a seat, so seat 2 needs at least three children; this test also keeps
    // GetChild within range.
    if (!root || root->transform()->childCount() <= seat) return std::nullopt;
    const engine::Vector3 p = root->transform()->GetChild(seat)->localPosition();
    const engine::Vector3 scale = transform()->localScale();
    return engine::Vector3{p.x * scale.x, p.y * scale.y, p.z * scale.z};
}

}  // namespace LocalApplication
