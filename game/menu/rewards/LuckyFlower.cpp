#include "game/menu/rewards/LuckyFlower.h"

namespace LocalApplication {

void LuckyFlower::Awake() {}
void LuckyFlower::CheckDailyFlower(const FlowerKindOds&) {}
void LuckyFlower::OpenDailyFlowerWindow() {}
engine::Task<void> LuckyFlower::PushStampAsync(const FlowerKindOds&, engine::Ref<engine::Button>,
                                               engine::Ref<engine::Transform>) {
    co_return;
}
engine::GameObject* LuckyFlower::ShowStamp(float, engine::Transform*) { return nullptr; }
engine::Task<void> LuckyFlower::ShowLimitAsync(engine::Ref<engine::Text>, engine::DateTime) { co_return; }
const FlowerKindOds* LuckyFlower::TodayKind() { return nullptr; }
int LuckyFlower::CountTodaysBlooms(int) { return 0; }
void LuckyFlower::SetCheckMark(bool) {}

}  // namespace LocalApplication
