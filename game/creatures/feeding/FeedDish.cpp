#include "game/creatures/feeding/FeedDish.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace LocalApplication {

std::shared_ptr<engine::Sprite> FeedDish::emptySprite() { return empty_; }
void FeedDish::EndRecovery() { selectingList_.clear(); }
bool FeedDish::isRecoveryArea() { return false; }
int FeedDish::position() const { return transform()->GetSiblingIndex(); }
bool FeedDish::operator<(const FeedDish& other) const {
    if (ExistsFeed() != other.ExistsFeed()) return ExistsFeed();
    return position() < other.position();
}
std::vector<FeedDish*> FeedDish::SortedDishes() { return {}; }
void FeedDish::Set(int) {}
void FeedDish::SetPosition() {}
void FeedDish::SetCheck() {}
void FeedDish::UnsetCheck() {}
void FeedDish::BeginDrag() {}
void FeedDish::EndDrag() {}
void FeedDish::RecoveryFeed(FeedBox*) {}
bool FeedDish::IsChecked() const { return false; }
void FeedDish::OnPointerDown(engine::PointerEventData&) {}
void FeedDish::OnPointerEnter(engine::PointerEventData&) {}
void FeedDish::OnPointerClick(engine::PointerEventData&) {}
void FeedDish::OnBeginDrag(engine::PointerEventData&) {}
void FeedDish::OnDrag(engine::PointerEventData&) {}
void FeedDish::OnEndDrag(engine::PointerEventData&) {}
void FeedDish::OnDrop(engine::PointerEventData&) {}
void FeedDish::ResetStatics() {
    currentFeed_ = nullptr;
    selectingList_.clear();
    empty_.reset();
}
void FeedDish::Awake() {}
void FeedDish::OnDestroy() {}

}  // namespace LocalApplication
