#include "game/garden/goods/GoodsBase.h"

namespace LocalApplication {

engine::Transform* GoodsBase::CharaParent() { return charaParent_.get(); }
LocalApplication::Season GoodsBase::Season() const {
    return goodsData_ ? goodsData_->Season() : LocalApplication::Season::AllYear;
}
bool GoodsBase::canMove() const { return true; }
bool GoodsBase::colliderEnabled() const { return collider && collider->enabled(); }
void GoodsBase::SetColliderEnabled(bool enabled) {
    if (collider) collider->SetEnabled(enabled);
}
engine::Vector3 GoodsBase::position() const { return transform()->position(); }
void GoodsBase::SetPosition(engine::Vector3 position) { transform()->SetPosition(position); }
engine::Vector3 GoodsBase::center() const { return position() + b_.center; }
void GoodsBase::SetCenter(engine::Vector3 center) { SetPosition(center - b_.center); }
void GoodsBase::SetPlace(IGoodsPlace*, const IGoodsOds* data, PlaceType placeType) {
    goodsData_ = data;
    placeType_ = placeType;
}
void GoodsBase::ChangePlace(IGoodsPlace*, PlaceType placeType) { placeType_ = placeType; }
void GoodsBase::ChangeAnime(bool) {}
void GoodsBase::ChangeAnime(const std::string&) {}
void GoodsBase::Remove() {}
void GoodsBase::OnShortTouch() {}
void GoodsBase::Start() {}
void GoodsBase::OnDestroy() { placeId_ = -1; }
void GoodsBase::SetSizes() {}
void GoodsBase::SetGround() {}
void GoodsBase::ChangeLayerAnime(AnimeController*, const std::optional<std::string>&, bool) {}
void GoodsBase::PlayTouchAnime(AnimeController*, int) {}
void GoodsBase::LoadLayer(AnimeController*) {}
bool GoodsBase::HasChara() const { return false; }
engine::Task<void> GoodsBase::CheckWanderingCharasAsync() { co_return; }
engine::Task<void> GoodsBase::WaitTouchSoundAsync() { co_return; }

}  // namespace LocalApplication
