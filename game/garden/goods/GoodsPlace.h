#pragma once
// One goods place of the garden (template "GoodsPlace", tag "GoodsPlace",
// under the background's place parent). Its id is its index among the place
// parent's children, which follow the layout's rows. It decides whether a
// goods may stand on it (kind, size, partners, planters), records a
// placement in the save, creates the goods the save names for it and moves
// placed goods between places. The save is the lasting state: the goods
// object it keeps is only a cache, dropped once that goods has moved away
// or gone.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/data/layouts/GoodsPlaceData.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IGoodsPlace.h"

namespace LocalApplication {

class GoodsPlace : public engine::Behaviour, public IGoodsPlace {
public:
    static constexpr const char* kTag = "GoodsPlace";

    // Set by the template.
    engine::Ref<engine::BoxCollider> collider;

    // The layout's calls.
    // Moves the place to the row's position and keeps the row.
    void ChangePlaceData(const GoodsPlaceData& data);
    // Destroys the goods object, then creates the one the save records
    // for this place, if any.
    void SetGoods(bool isExpandGarden);
    // Destroys the goods object made here while it still stands here and is
    // not going already (a goods moved on belongs to its new place, so a
    // moved planter is emptied once); a planter empties its plots first
    // unless the garden is being expanded. The save is not changed.
    void DestroyGoods(bool isExpandGarden);

    const GoodsPlaceData& placeData() const { return placeData_; }
    int RightIndex() const { return placeData_.rightIndex; }
    int UnderIndex() const { return placeData_.underIndex; }
    bool CanPlacePlanter() const { return placeData_.canPlacePlanter; }

    // The goods on this place, or else the wide or tall goods of a partner
    // that covers it; null when nothing does.
    IGoods* placingGoods() const;
    // This place holds a goods that covers the place with that id too.
    bool IsOccupationPlace(int id) const;
    // The place with that id under the same parent; null for none.
    GoodsPlace* PlaceAt(int id) const;

    // The template a row's goods are made from.
    static std::string TemplateName(const IGoodsOds* row);

    // IGoodsPlace
    engine::Vector3 position() const override;
    int placeId() const override;
    PlaceType placeType() const override { return placeData_.placeType; }
    IGoods* goods() const override;
    int SortingOrder() const override { return placeData_.sortingOrder; }
    engine::Transform* transform() const override { return Behaviour::transform(); }
    bool isEmpty() const override { return placingGoods() == nullptr; }
    engine::Vector3 GetPosition(GoodsSize size) const override;
    bool AdaptGoods(const IGoodsOds* row) override;
    bool AdaptGoods(IGoods* goods) override;
    bool CanLocation(IGoods* goods) const override;
    bool CanLocation(const IGoodsOds* row) const override;
    bool Location(IGoods* goods) override;
    bool Location(const IGoodsOds* row) override;

    // Creates the row's goods here; nothing for no row or a missing template.
    void Instantiate(const IGoodsOds* row);

protected:
    void Awake() override;
    void Start() override;

private:
    // The offset from this place to where a goods of that size stands.
    engine::Vector3 PartnerOffset(GoodsSize size) const;
    // The partner is a place covered by nothing or by that goods (null:
    // by nothing at all).
    bool PartnerFits(int index, const IGoods* goods) const;
    bool SizeFits(GoodsSize size, const IGoods* goods) const;
    bool CanLocation(const IGoodsOds* row, const IGoods* goods) const;
    void MoveCollider(GoodsSize size);
    void TakeTemplateCenter();

    GoodsPlaceData placeData_;
    engine::Vector3 center_;
    bool centerTaken_ = false;
    mutable engine::Ref<IGoods> child_;
};

}  // namespace LocalApplication
