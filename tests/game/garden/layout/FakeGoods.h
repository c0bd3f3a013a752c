#pragma once
// A goods of one season standing on a place of its own, for counting: the
// place answers only which goods stands on it, the goods only its season
// and whether it is live.
#include "engine/core/Behaviour.h"
#include <optional>

#include "engine/core/GameObject.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IGoodsPlace.h"

namespace LocalApplication::season_test {

class FakeGoods : public engine::Behaviour, public IGoods {
public:
    LocalApplication::Season season;

    LocalApplication::Season Season() const override { return season; }
    bool isActiveAndEnabled() const override { return Behaviour::isActiveAndEnabled(); }
    int placeId() const override { return 0; }
    bool canMove() const override { return false; }
    const IGoodsOds* goodsData() const override { return nullptr; }
    bool colliderEnabled() const override { return false; }
    void SetColliderEnabled(bool) override {}
    engine::Vector3 position() const override { return {}; }
    void SetPosition(engine::Vector3) override {}
    engine::Vector3 center() const override { return {}; }
    void SetCenter(engine::Vector3) override {}
    engine::GameObject* gameObject() const override { return Behaviour::gameObject(); }
    engine::Transform* transform() const override { return Behaviour::transform(); }
    void SetMoving(bool) override {}
    void SetPlace(IGoodsPlace*, const IGoodsOds*, PlaceType) override {}
    void ChangePlace(IGoodsPlace*, PlaceType) override {}
    void ChangeAnime(bool) override {}
    void Remove() override {}
};

class FakePlace : public engine::Behaviour, public IGoodsPlace {
public:
    IGoods* standing = nullptr;

    IGoods* goods() const override { return standing; }
    engine::Vector3 position() const override { return {}; }
    int placeId() const override { return 0; }
    PlaceType placeType() const override { return PlaceType{}; }
    int SortingOrder() const override { return 0; }
    engine::Transform* transform() const override { return Behaviour::transform(); }
    bool isEmpty() const override { return standing == nullptr; }
    engine::Vector3 GetPosition(GoodsSize) const override { return {}; }
    bool AdaptGoods(const IGoodsOds*) override { return false; }
    bool AdaptGoods(IGoods*) override { return false; }
    bool CanLocation(IGoods*) const override { return false; }
    bool CanLocation(const IGoodsOds*) const override { return false; }
    bool Location(IGoods*) override { return false; }
    bool Location(const IGoodsOds*) override { return false; }

    // A tagged place with a goods of that season on it, or none.
    static FakeGoods* Make(std::optional<LocalApplication::Season> season) {
        engine::GameObject* go = engine::GameObject::Create("Place");
        go->SetTag(GoodsPlace::kTag);
        auto* place = go->AddComponent<FakePlace>();
        if (!season) return nullptr;
        auto* goods = engine::GameObject::Create("Goods", go)->AddComponent<FakeGoods>();
        goods->season = *season;
        place->standing = goods;
        return goods;
    }
};

}  // namespace LocalApplication::season_test
