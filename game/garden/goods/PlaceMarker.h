#pragma once
// A marker sprite over a goods place or a creature's field (template
// "PlaceMarker"), made while goods are dragged or a creature is carried. It
// says whether a drop is possible there and lights up while the finger is
// over it. A marker for an impossible drop is a disabled component: it keeps
// showing its sprite but never lights up.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/master/GoodsSize.h"
#include "game/data/master/PlaceType.h"
#include "game/garden/goods/IPlaceMarker.h"

namespace LocalApplication {

class IGoods;
class IGoodsOds;
class IGoodsPlace;

class PlaceMarker : public engine::Behaviour, public IPlaceMarker {
public:
    // Drawn over the ground; a goods place's marker also over what stands
    // at its place.
    static constexpr int kSortingOrder = 5;
    static constexpr int kCount = 10;

    // By index: not possible 0-4, possible 5-9; each half wall or table
    // small, wide, tall, then floor small, wide.
    static const std::array<const char*, kCount>& imageIds();
    // The highlight of a possible marker's sprite; empty for none.
    static std::string_view setImages(std::string_view baseSprite);
    // The table index for a drop of that size on that kind of place. A tall
    // goods on a floor place has no picture of its own and takes the small
    // floor one; a goods both wide and tall counts as wide.
    static int MarkerIndex(PlaceType placeType, GoodsSize size, bool canLocation);

    // Set by the template.
    engine::Ref<engine::SpriteRenderer> renderer;
    // The base sprite the marker shows when not highlighted.
    std::shared_ptr<engine::Sprite> sprite;

    void SetMarker(IGoodsPlace* place, IGoods* goods);
    void SetMarker(IGoodsPlace* place, const IGoodsOds* row);
    // Moves over the place where a goods of that size would stand and shows
    // the table's entry.
    void SetMarker(IGoodsPlace* place, GoodsSize size, bool canLocation);
    // IPlaceMarker: a creature's field.
    void SetCharaMarker(bool canPlace) override;
    void SetSprite(const std::string& id);
    void SetOverlap(bool overlap) override;

protected:
    void Awake() override;
};

}  // namespace LocalApplication
