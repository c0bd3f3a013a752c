#pragma once
// Goods stand-ins of the layout tests. For counting, a goods of one season
// standing on a place of its own: the place answers only which goods stands
// on it, the goods only its season and whether it is live. For the goods
// screen, a goods that can be picked up, moved and put away.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingGroup.h"
#include "game/data/save/SaveDataManager.h"
#include "game/garden/goods/FakePlacedGoods.h"
#include "game/garden/goods/GoodsPlace.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IGoodsPlace.h"
#include "game/garden/stage/TouchTrigger.h"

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


namespace LocalApplication::goods_screen_test {

// A goods the goods screen can pick up, move and put away: the goods tests'
// placed goods, touchable through its own box, drawn in a sorting group,
// and telling what was done to it. Remove takes its record out of the save
// and destroys it, as the real goods does.
class LayoutGoods : public goodstest::FakeGoods {
public:
    bool movable = true;
    bool moving = false;
    int removed = 0;

    static engine::GameObject* Make(engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("Goods", parent);
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::SortingGroup>()->SetSortingOrder(7);
        go->AddComponent<TouchTrigger>();
        go->AddComponent<LayoutGoods>();
        return go;
    }

    LocalApplication::Season Season() const override { return LocalApplication::Season::Summer; }
    bool canMove() const override { return movable; }
    bool colliderEnabled() const override { return collider()->enabled(); }
    void SetColliderEnabled(bool enabled) override { collider()->SetEnabled(enabled); }
    void SetMoving(bool m) override { moving = m; }
    void Remove() override {
        ++removed;
        if (SaveDataManager* save = SaveDataManager::Instance()) save->RemovePlaceGoods(placeId(), true);
        engine::Object::Destroy(Behaviour::gameObject());
    }

private:
    engine::BoxCollider* collider() const { return Behaviour::GetComponent<engine::BoxCollider>(); }
};

}  // namespace LocalApplication::goods_screen_test
