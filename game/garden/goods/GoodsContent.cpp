#include "game/garden/goods/GoodsContent.h"

namespace LocalApplication {

bool GoodsContent::haveGoods() const { return false; }
void GoodsContent::SetCountText() {}
void GoodsContent::CheckPlacing() {}
void GoodsContent::Select() {}
bool GoodsContent::CanPutFood() { return false; }
bool GoodsContent::IsMaxPlanter() { return false; }
void GoodsContent::DeleteNew() {}
bool GoodsContent::CanPlaceIn(GoodsLocation) { return false; }
void GoodsContent::SetFoodFlag(const IGoodsOds*) {}
void GoodsContent::ChangeContent() {}
bool GoodsContent::StartDrag(engine::PointerEventData&) { return false; }
bool GoodsContent::CanPutOut() { return false; }
void GoodsContent::Placed() {}
engine::Task<void> GoodsContent::Drag(engine::Ref<engine::RectTransform>) { co_return; }

}  // namespace LocalApplication
