#pragma once
// Goods objects of the goods tests: a placed goods as far as places and
// cells see it, and a planter that counts how often it was emptied.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IGoodsPlace.h"
#include "game/garden/goods/IPlanter.h"

namespace LocalApplication::goodstest {

// A placed goods as far as the places see it; a planter also counts how
// often it was emptied.
class FakeGoods : public engine::Behaviour, public IGoods {
public:
    using Behaviour::GetComponent;

    bool isActiveAndEnabled() const override { return Behaviour::isActiveAndEnabled(); }
    int placeId() const override { return placeId_; }
    bool canMove() const override { return true; }
    const IGoodsOds* goodsData() const override { return data_; }
    // Off unless a test switches it on.
    bool colliderOn = false;
    bool colliderEnabled() const override { return colliderOn; }
    void SetColliderEnabled(bool on) override { colliderOn = on; }
    engine::Vector3 position() const override { return transform()->position(); }
    void SetPosition(engine::Vector3 p) override { transform()->SetPosition(p); }
    engine::Vector3 center() const override { return position(); }
    void SetCenter(engine::Vector3 c) override { SetPosition(c); }
    engine::GameObject* gameObject() const override { return Behaviour::gameObject(); }
    engine::Transform* transform() const override { return Behaviour::transform(); }
    void SetMoving(bool) override {}
    void SetPlace(IGoodsPlace* place, const IGoodsOds* data, PlaceType) override {
        placeId_ = place->placeId();
        data_ = data;
    }
    void ChangePlace(IGoodsPlace* place, PlaceType) override {
        placeId_ = place->placeId();
        SetPosition(place->GetPosition(data_->Size()));
    }
    void ChangeAnime(bool) override {}
    void Remove() override {}
    LocalApplication::Season Season() const override { return LocalApplication::Season::AllYear; }

private:
    int placeId_ = -1;
    const IGoodsOds* data_ = nullptr;
};

class FakePlanter : public FakeGoods, public IPlanter {
public:
    void RemovePlanter() override { ++emptied; }
    static inline int emptied = 0;
};

template <typename T>
engine::GameObject* MakeGoods(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("Goods", parent);
    go->AddComponent<T>();
    return go;
}

}  // namespace LocalApplication::goodstest
