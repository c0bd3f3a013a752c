#include "game/garden/layout/GoodsSetState.h"

namespace LocalApplication {

const std::vector<GoodsSetState::GoodsFunc>& GoodsSetState::GoodsFunc::goodsFuncs() {
    static const std::vector<GoodsFunc> funcs;
    return funcs;
}
const std::vector<GoodsPlaceData>* GoodsSetState::GoodsFunc::places() { return nullptr; }
bool GoodsSetState::GoodsFunc::IsFloor(const IGoodsOds*) { return false; }
bool GoodsSetState::GoodsFunc::IsWall(const IGoodsOds*) { return false; }
void GoodsSetState::GoodsFunc::EndState() {}

GoodsSetState::~GoodsSetState() = default;
void GoodsSetState::Enter() {}
void GoodsSetState::Update() {}
void GoodsSetState::Exit() { LayoutStateBase::Exit(); }
std::vector<IGoods*> GoodsSetState::GetGoodsList(bool) { return {}; }
std::vector<const IGoodsOds*> GoodsSetState::GetSortedList() const { return {}; }
engine::Task<void> GoodsSetState::CheckTutorialsAsync() { co_return; }
engine::Task<void> GoodsSetState::Drag(IGoods*) { co_return; }
engine::Task<void> GoodsSetState::OpenSortWindow() { co_return; }
void GoodsSetState::PutAwayAll() {}
void GoodsSetState::Recall() {}
std::string GoodsSetState::CounterText(int) { return {}; }
IGoods* GoodsSetState::dragging() const { return nullptr; }
void GoodsSetState::RefreshCells() {}
engine::Task<void> GoodsSetState::RefreshPercentNextFrame() { co_return; }
void GoodsSetState::EndDrag() {}

}  // namespace LocalApplication
