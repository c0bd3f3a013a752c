#include "game/garden/goods/Goods.h"

namespace LocalApplication {

void Goods::Init() {}

engine::Task<void> Goods::SeatCharasAsync() { co_return; }

}  // namespace LocalApplication
