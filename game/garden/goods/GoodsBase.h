#pragma once
// The common part of every goods object a goods place makes: its collider,
// its two animation layers (behind and in front of the creatures playing on
// it), the obstacle that keeps walkers out of floor goods, its draw order,
// its bounds and the place it stands on. It picks the layers' animations
// from their names, answers a short tap with a sound and a one-shot touch
// animation, and grounds itself on floor places. Subclasses set themselves
// up in Init (ordinary goods seat their creatures there).
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/core/SoundManager.h"
#include "game/creatures/anim/AnimeController.h"
#include "game/garden/goods/GoodsObstacle.h"
#include "game/garden/goods/IGoods.h"

namespace LocalApplication {

class GoodsBase : public engine::Behaviour, public IGoods {
public:
    using engine::Behaviour::GetComponent;

    // Canvas pixels of the collider; wide goods are wider, tall ones taller.
    static constexpr float kNarrowWidth = 180.0f;
    static constexpr float kWideWidth = 300.0f;
    static constexpr float kLowHeight = 150.0f;
    static constexpr float kTallHeight = 300.0f;
    // The obstacle's height and depth, canvas pixels.
    static constexpr float kObstacleHeight = 100.0f;
    static constexpr float kObstacleDepth = 4.0f;
    // Bits of animeChangeFlags: a touch animation runs on that layer.
    static constexpr int kBackTouchFlag = 1 << 0;
    static constexpr int kFrontTouchFlag = 1 << 1;
    // The tag every creature object carries.
    static constexpr const char* kCharaTag = "Character";

    // Set by the template.
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<AnimeController> back;
    engine::Ref<AnimeController> front;
    engine::Ref<GoodsObstacle> obstacle;
    engine::Ref<engine::SortingGroup> sorting;

    // Centre relative to position, size in world units; all zero until
    // first computed.
    engine::Bounds bounds() const { return b_; }
    PlaceType placeType() const { return placeType_; }
    int animeChangeFlags() const { return animeChangeFlags_; }
    // The touch sound still plays.
    bool touchSoundPlaying() const { return touchSound_ != nullptr; }
    // The child creatures are attached to, made on first use with the
    // reciprocal of the goods' world scale so they keep their own size.
    engine::Transform* CharaParent() const;

    // ISeasonable: the row's season, all year without a row.
    LocalApplication::Season Season() const override;

    // IGoods
    bool isActiveAndEnabled() const override { return engine::Behaviour::isActiveAndEnabled(); }
    int placeId() const override { return placeId_; }
    // True while none of the player's creatures is on the goods.
    bool canMove() const override;
    const IGoodsOds* goodsData() const override { return goodsData_; }
    bool colliderEnabled() const override;
    void SetColliderEnabled(bool enabled) override;
    engine::Vector3 position() const override;
    void SetPosition(engine::Vector3 position) override;
    engine::Vector3 center() const override;
    void SetCenter(engine::Vector3 center) override;
    engine::GameObject* gameObject() const override { return engine::Behaviour::gameObject(); }
    engine::Transform* transform() const override { return engine::Behaviour::transform(); }
    // Plain goods ignore the drag.
    void SetMoving(bool moving) override { (void)moving; }
    void SetPlace(IGoodsPlace* place, const IGoodsOds* data, PlaceType placeType) override;
    void ChangePlace(IGoodsPlace* place, PlaceType placeType) override;
    // Front layer first, then the back, with no creature animation.
    void ChangeAnime(bool forceChange) override;
    // The variants for that creature animation, always forced.
    void ChangeAnime(const std::string& charaAnime);
    // Frees the place's play slots and record, then destroys the goods.
    void Remove() override;

    // The touch trigger's short tap.
    virtual void OnShortTouch();
    // The subclass's set-up, on the first frame before the layers load.
    virtual void Init() = 0;

protected:
    void Start() override;
    void OnDestroy() override;

    // Collider, obstacle and bounds for the row's size.
    void SetSizes();
    // Stands floor goods on their position and lets the others hang round it.
    void SetGround();
    // The animation choice for one layer.
    void ChangeLayerAnime(AnimeController* layer, const std::optional<std::string>& charaAnime, bool forceChange);
    // Plays the layer's one-shot touch variant and sets that flag bit while
    // it runs.
    void PlayTouchAnime(AnimeController* layer, int flag);
    // Loads the layer's figure from its template; none hides the layer.
    void LoadLayer(AnimeController* layer);
    // A creature of the player's is on the goods.
    bool HasChara() const;
    // Where a creature in that seat (1-based) sits: the seat child of the
    // first animation root below the goods, times the goods' local scale;
    // none when the figure has no such seat.
    std::optional<engine::Vector3> SeatPosition(int seat) const;
    // Puts wandering creatures back on the walkable floor a frame later.
    engine::Task<void> CheckWanderingCharasAsync();
    engine::Task<void> WaitTouchSoundAsync();

private:
    engine::Bounds b_;
    int placeId_ = -1;
    const IGoodsOds* goodsData_ = nullptr;
    mutable engine::Ref<engine::Transform> charaParent_;
    PlaceType placeType_;
    Sound* touchSound_ = nullptr;
    int animeChangeFlags_ = 0;
};

}  // namespace LocalApplication
