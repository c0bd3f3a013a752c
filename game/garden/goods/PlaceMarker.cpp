#include "game/garden/goods/PlaceMarker.h"

namespace LocalApplication {

const std::array<const char*, PlaceMarker::kCount>& PlaceMarker::imageIds() {
    static const std::array<const char*, kCount> ids{
        "goods_ng",      "goods_ng_yoko", "goods_ng_tate", "goods_ng_yuka", "goods_ng_yuka_2",
        "goods_ok",      "goods_ok_yoko", "goods_ok_tate", "goods_ok_yuka", "goods_ok_yuka2",
    };
    return ids;
}

std::string_view PlaceMarker::setImages(std::string_view) { return {}; }

int PlaceMarker::MarkerIndex(PlaceType, GoodsSize, bool canLocation) { return canLocation ? 5 : 0; }

void PlaceMarker::Awake() {}
void PlaceMarker::SetMarker(IGoodsPlace*, IGoods*) {}
void PlaceMarker::SetMarker(IGoodsPlace*, const IGoodsOds*) {}
void PlaceMarker::SetMarker(IGoodsPlace*, GoodsSize, bool) {}
void PlaceMarker::SetCharaMarker(bool) {}
void PlaceMarker::SetSprite(const std::string&) {}
void PlaceMarker::SetOverlap(bool) {}

}  // namespace LocalApplication
