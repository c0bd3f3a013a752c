/*
 * Picks and places the picture that tells whether a goods or a creature may be dropped at a spot.
 * The goods overloads of SetMarker ask the place whether the drop fits, then MarkerIndex turns
 * place type, size and answer into an entry of imageIds. SetSprite remembers that picture as the
 * base one, and SetOverlap switches between it and its highlight. SetOverlap therefore needs a
 * marker set beforehand.
 */
#include "game/garden/goods/PlaceMarker.h"

#include <algorithm>
#include <utility>

#include "game/core/ResourceManager.h"
#include "game/garden/goods/IGoods.h"
#include "game/garden/goods/IGoodsPlace.h"

namespace LocalApplication {
namespace {

// Distance from a refused picture to its allowed twin in imageIds, so the table's order must keep
// both halves parallel.
constexpr int kPossibleOffset = 5;
constexpr int kFloorOffset = 3;
constexpr const char* kCharaOk = "goods_ok_yuka";
constexpr const char* kCharaNg = "goods_ng_yuka";

// Sprites made from another keep the engine's copy suffix.
std::string_view BaseName(std::string_view name) {
    // Cuts the name at the suffix, so "goods_ok(Clone)" becomes "goods_ok" and matches the
    // highlight table.
    constexpr std::string_view suffix = "(Clone)";
    if (const auto at = name.find(suffix); at != std::string_view::npos) name = name.substr(0, at);
    return name;
}

}  // namespace

const std::array<const char*, PlaceMarker::kCount>& PlaceMarker::imageIds() {
    static const std::array<const char*, kCount> ids{
        "goods_ng",      "goods_ng_yoko", "goods_ng_tate", "goods_ng_yuka", "goods_ng_yuka_2",
        "goods_ok",      "goods_ok_yoko", "goods_ok_tate", "goods_ok_yuka", "goods_ok_yuka2",
    };
    return ids;
}

// The refused pictures have no entry and give an empty view.
std::string_view PlaceMarker::setImages(std::string_view baseSprite) {
    static constexpr std::pair<std::string_view, std::string_view> highlights[] = {
        {"goods_ok", "goods_set_kabe1"},      {"goods_ok_yoko", "goods_set_kabe3"},
        {"goods_ok_tate", "goods_set_kabe2"}, {"goods_ok_yuka", "goods_set_yuka"},
        {"goods_ok_yuka2", "goods_set_yuka2"},
    };
    for (const auto& [base, highlight] : highlights) {
        if (base == baseSprite) return highlight;
    }
    return {};
}

// A wide goods allowed on the floor gives 5 + 3 + 1 = 9, "goods_ok_yuka2". A tall one refused on a
// wall gives 0 + 2 = 2, "goods_ng_tate".
int PlaceMarker::MarkerIndex(PlaceType placeType, GoodsSize size, bool canLocation) {
    int index = canLocation ? kPossibleOffset : 0;
    if (placeType == PlaceType(PlaceType::Floor)) {
        // The floor half has no tall picture: a tall goods shows the small one.
        return index + kFloorOffset + (size.IsWide() ? 1 : 0);
    }
    if (size.IsWide()) return index + 1;
    if (size.IsTall()) return index + 2;
    return index;
}

void PlaceMarker::Awake() {
    if (!renderer) renderer = GetComponent<engine::SpriteRenderer>();
}

void PlaceMarker::SetMarker(IGoodsPlace* place, IGoods* goods) {
    if (!place || !goods || !goods->goodsData()) return;
    SetMarker(place, goods->goodsData()->Size(), place->CanLocation(goods));
}

void PlaceMarker::SetMarker(IGoodsPlace* place, const IGoodsOds* row) {
    if (!place || !row) return;
    SetMarker(place, row->Size(), place->CanLocation(row));
}

void PlaceMarker::SetMarker(IGoodsPlace* place, GoodsSize size, bool canLocation) {
    if (!place) return;
    transform()->SetPosition(place->GetPosition(size));
    SetEnabled(canLocation);
    const int index = MarkerIndex(place->placeType(), size, canLocation);
    SetSprite(imageIds()[static_cast<std::size_t>(index)]);
    // Wall places stand on the fence, which draws far above the ground: the
    // marker goes just over what stands at its place, so it is never hidden.
    if (engine::SpriteRenderer* r = renderer.get()) {
        // Must follow SetSprite, which resets the order to kSortingOrder. A place at order 20
        // gives max(5, 21) = 21, one at order 2 gives 5.
        r->SetSortingOrder(std::max(kSortingOrder, place->SortingOrder() + 1));
    }
}

void PlaceMarker::SetCharaMarker(bool canPlace) {
    // Stays enabled even when refused. SetOverlap then finds no highlight for the refused picture
    // and shows the base sprite again.
    SetEnabled(true);
    SetSprite(canPlace ? kCharaOk : kCharaNg);
}

void PlaceMarker::SetSprite(const std::string& id) {
    sprite = ResourceManager::GetSprite(id);
    if (engine::SpriteRenderer* r = renderer.get()) {
        r->SetSprite(sprite);
        r->SetSortingOrder(kSortingOrder);
    }
}

void PlaceMarker::SetOverlap(bool overlap) {
    if (!enabled()) return;
    engine::SpriteRenderer* r = renderer.get();
    if (!r) return;
    if (overlap && sprite) {
        // Looks up the base sprite, not the one on the renderer, so repeated calls while
        // overlapping give the same highlight.
        const std::string_view highlight = setImages(BaseName(sprite->name()));
        if (!highlight.empty()) {
            r->SetSprite(ResourceManager::GetSprite(std::string(highlight)));
            return;
        }
    }
    r->SetSprite(sprite);
}

}  // namespace LocalApplication
